// https and tls in the engine against servers of the program's own on
// 127.0.0.1, with a fixed self-signed certificate for localhost and 127.0.0.1
// (EC P-256, valid until 2126). Never leaves the machine.
'use strict';
const https = require('https');
const tls = require('tls');
const net = require('net');
const { once } = require('events');

const KEY = [
  '-----BEGIN PRIVATE KEY-----',
  'MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg3QOXWsWAl6+pUoue',
  'Hsi8H0RQr9JeGmcdUHjk/XxNIEKhRANCAARN6Gh8xKEytXcDNBOMaHUDJOkA+nvA',
  '8wU5AHQs9IukOiHbawuTCCfrDgIuf6tteMbziS75LIaY6ibYEPv3vQdP',
  '-----END PRIVATE KEY-----'
].join('\n') + '\n';
const CERT = [
  '-----BEGIN CERTIFICATE-----',
  'MIIBnDCCAUGgAwIBAgIUQl/73cgrFbXG8K/Ih/L8Ize46RUwCgYIKoZIzj0EAwIw',
  'FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTIwNzEyMjcyOFoYDzIxMjYxMTEz',
  'MTIyNzI4WjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO',
  'PQMBBwNCAARN6Gh8xKEytXcDNBOMaHUDJOkA+nvA8wU5AHQs9IukOiHbawuTCCfr',
  'DgIuf6tteMbziS75LIaY6ibYEPv3vQdPo28wbTAdBgNVHQ4EFgQURMNeYZf2cf5O',
  '0178G+N9NPsDDBAwHwYDVR0jBBgwFoAURMNeYZf2cf5O0178G+N9NPsDDBAwDwYD',
  'VR0TAQH/BAUwAwEB/zAaBgNVHREEEzARgglsb2NhbGhvc3SHBH8AAAEwCgYIKoZI',
  'zj0EAwIDSQAwRgIhALCqI99Ft8MJw7oi3ZCFxiRBjig7sfIRtsgC0dceT9FjAiEA',
  'xeciFMz/EyDoXbbHyHYAQBAguPC9oM4sM3UoI6kDQTk=',
  '-----END CERTIFICATE-----'
].join('\n') + '\n';

function fetch(options, body) {
  return new Promise((resolve, reject) => {
    const req = https.request(options, (res) => {
      let text = '';
      res.setEncoding('utf8');
      res.on('data', (d) => { text += d; });
      res.on('end', () => resolve(`${res.statusCode} ${res.headers['x-seen']} ${text.length} ${text.slice(0, 12)}`));
    });
    req.on('error', reject);
    req.end(body);
  });
}

class EchoServer {
  constructor() {
    this.server = tls.createServer({ key: KEY, cert: CERT }, (socket) => {
      socket.on('data', (d) => socket.write(Buffer.concat([Buffer.from('echo:'), d])));
      socket.on('end', () => socket.end());
    });
    this.server.on('tlsClientError', (e) => console.log('tls server: client error', e.code));
  }
  async start() {
    this.server.listen(0, '127.0.0.1');
    await once(this.server, 'listening');
    return this.server.address().port;
  }
}

async function main() {
  try {
    tls.createServer({ key: 'not a key', cert: 'not a certificate' });
  } catch (e) {
    console.log('bad cert:', e.message);
  }

  const server = https.createServer({ key: KEY, cert: CERT }, async (req, res) => {
    const chunks = [];
    for await (const c of req) chunks.push(c);
    res.setHeader('x-seen', String(Buffer.concat(chunks).length));
    res.end(`${req.method} ${req.url}`.repeat(req.method === 'PUT' ? 5000 : 1));
  });
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const port = server.address().port;

  console.log('get:', await fetch({ host: '127.0.0.1', port, path: '/skip', rejectUnauthorized: false }));
  console.log('put:', await fetch({ hostname: 'localhost', port, path: '/big', method: 'PUT', ca: [CERT] }, 'y'.repeat(70000)));
  try {
    await fetch(`https://localhost:${port}/refused`);
  } catch (e) {
    console.log('refused:', e.message, e.code);
  }
  try {
    await fetch({ host: '127.0.0.1', port, servername: 'example.com', ca: CERT });
  } catch (e) {
    console.log('wrong name:', e.message, e.code);
  }
  try {
    https.get('http://localhost/');
  } catch (e) {
    console.log('protocol:', e.code, e.message);
  }
  server.close();
  await once(server, 'close');
  console.log('https server closed');

  const echo = new EchoServer();
  const echoPort = await echo.start();
  const client = tls.connect(echoPort, '127.0.0.1', { ca: CERT, servername: 'localhost' });
  await once(client, 'secureConnect');
  console.log('client: authorized', client.authorized, client.encrypted);
  client.write('ping');
  const [reply] = await once(client, 'data');
  console.log('client: got', reply.toString());
  client.end();
  await once(client, 'close');

  // not TLS at all: the server hears of it, the program goes on
  const plain = net.connect(echoPort, '127.0.0.1', () => plain.write('GET / HTTP/1.1\r\n\r\n'));
  plain.on('error', () => {});
  await once(plain, 'close');
  echo.server.close();
  await once(echo.server, 'close');
  console.log('tls server closed');
}

main();
