// https and tls against servers of the program's own on 127.0.0.1, with a
// fixed self-signed certificate for localhost and 127.0.0.1 (EC P-256, valid
// until 2126): the check skipped, passed through `ca`, refused by default and
// for a wrong name; a body of several TLS records; a client that does not
// speak TLS; a tls echo server.
var https = require('https');
var tls = require('tls');
var net = require('net');

var KEY =
  '-----BEGIN PRIVATE KEY-----\n' +
  'MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg3QOXWsWAl6+pUoue\n' +
  'Hsi8H0RQr9JeGmcdUHjk/XxNIEKhRANCAARN6Gh8xKEytXcDNBOMaHUDJOkA+nvA\n' +
  '8wU5AHQs9IukOiHbawuTCCfrDgIuf6tteMbziS75LIaY6ibYEPv3vQdP\n' +
  '-----END PRIVATE KEY-----\n';
var CERT =
  '-----BEGIN CERTIFICATE-----\n' +
  'MIIBnDCCAUGgAwIBAgIUQl/73cgrFbXG8K/Ih/L8Ize46RUwCgYIKoZIzj0EAwIw\n' +
  'FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTIwNzEyMjcyOFoYDzIxMjYxMTEz\n' +
  'MTIyNzI4WjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO\n' +
  'PQMBBwNCAARN6Gh8xKEytXcDNBOMaHUDJOkA+nvA8wU5AHQs9IukOiHbawuTCCfr\n' +
  'DgIuf6tteMbziS75LIaY6ibYEPv3vQdPo28wbTAdBgNVHQ4EFgQURMNeYZf2cf5O\n' +
  '0178G+N9NPsDDBAwHwYDVR0jBBgwFoAURMNeYZf2cf5O0178G+N9NPsDDBAwDwYD\n' +
  'VR0TAQH/BAUwAwEB/zAaBgNVHREEEzARgglsb2NhbGhvc3SHBH8AAAEwCgYIKoZI\n' +
  'zj0EAwIDSQAwRgIhALCqI99Ft8MJw7oi3ZCFxiRBjig7sfIRtsgC0dceT9FjAiEA\n' +
  'xeciFMz/EyDoXbbHyHYAQBAguPC9oM4sM3UoI6kDQTk=\n' +
  '-----END CERTIFICATE-----\n';

var port = 0;
var step = 0;
var posted = '';
var postReq = null;
var postRes = null;
var lastRes = null;
var accepted = null;
var plain = null;
var plainGot = '';
var body = '';
var server = null;
var tserver = null;
var client = null;
var got = '';

// unusable key and certificate text: OpenSSL's message, thrown at once
try {
  https.createServer({ key: 'not a key', cert: 'not a certificate' });
} catch (e) {
  console.log('bad cert:', e.message);
}

function handle(req, res) {
  posted = '';
  postReq = req;
  postRes = res;
  req.setEncoding('utf8');
  req.on('data', function (d) { posted = posted + d; });
  req.on('end', function () {
    postRes.setHeader('content-type', 'text/plain');
    postRes.end(postReq.method + ' ' + postReq.url + ' ' + posted.length + ' ' + posted.slice(0, 11));
  });
}

function collect(res) {
  body = '';
  lastRes = res;
  res.setEncoding('utf8');
  res.on('data', function (d) { body = body + d; });
  res.on('end', function () {
    console.log('response:', lastRes.statusCode, lastRes.headers['content-type'], body);
    next();
  });
}

function failed(e) {
  console.log('error:', e.message, e.code);
  next();
}

function next() {
  step = step + 1;
  if (step === 1) {
    // the check skipped
    https.get({ host: '127.0.0.1', port: port, path: '/skip', rejectUnauthorized: false }, collect);
  } else if (step === 2) {
    // the certificate trusted through `ca`: the check passes for "localhost"
    var req = https.request({ hostname: 'localhost', port: port, path: '/post?q=1', method: 'POST', ca: CERT }, collect);
    req.write('hello ');
    req.end('world' + 'x'.repeat(40000));
  } else if (step === 3) {
    // the default check refuses a self-signed certificate
    https.get('https://localhost:' + port + '/refused', collect).on('error', failed);
  } else if (step === 4) {
    // a name the certificate does not carry
    https.get({ host: '127.0.0.1', port: port, servername: 'example.com', ca: CERT }, collect).on('error', failed);
  } else if (step === 5) {
    // not TLS at all: the server drops the connection and goes on serving
    plain = net.connect(port, '127.0.0.1', function () { plain.write('GET / HTTP/1.1\r\nHost: x\r\n\r\n'); });
    plain.on('data', function (d) { plainGot = plainGot + d; });
    plain.on('error', function (e) { console.log('plain client: error', e.code); });
    plain.on('close', function () {
      console.log('plain client: closed, got', JSON.stringify(plainGot));
      next();
    });
  } else if (step === 6) {
    https.get({ host: '127.0.0.1', port: port, path: '/again', rejectUnauthorized: false }, collect);
  } else if (step === 7) {
    server.close(function () { console.log('https server closed'); });
    echo();
  }
}

server = https.createServer({ key: KEY, cert: CERT }, handle);
server.listen(0, '127.0.0.1', function () {
  port = server.address().port;
  next();
});

// tls: an echo server and a client
function echo() {
  tserver = tls.createServer({ key: KEY, cert: CERT }, function (socket) {
    accepted = socket;
    console.log('server: secure connection, encrypted', socket.encrypted);
    socket.setEncoding('utf8');
    socket.on('data', function (d) { accepted.write('echo:' + d); });
    socket.on('end', function () { accepted.end(); });
  });
  tserver.listen(0, '127.0.0.1', function () {
    client = tls.connect({ port: tserver.address().port, host: '127.0.0.1', rejectUnauthorized: false }, function () {
      console.log('client: secureConnect', client.authorized, client.authorizationError);
      client.write('ping');
    });
    client.setEncoding('utf8');
    client.on('data', function (d) {
      got = got + d;
      if (got === 'echo:ping') client.end();
    });
    client.on('end', function () { console.log('client: got', got); });
    client.on('close', function () {
      console.log('client: closed');
      tserver.close(function () { console.log('tls server closed'); });
    });
  });
}
