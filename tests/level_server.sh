#!/usr/bin/env bash
# Serves a folder over HTTPS on a port of 127.0.0.1 until it is killed. Leaves its certificate there.
set -euo pipefail
cd "$1"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=levels \
  -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem 2>/dev/null

cat >nginx.conf <<CONF
daemon off;
master_process off;
pid nginx.pid;
events {}
http {
  access_log off;
  $(for kind in client_body proxy fastcgi uwsgi scgi; do echo "${kind}_temp_path temp;"; done)
  server {
    listen 127.0.0.1:$2 ssl;
    ssl_certificate certificate.pem;
    ssl_certificate_key key.pem;
    root .;
    location /plain/ { return 302 http://127.0.0.1:$2/good/games/ombrevale/level1.lua; }
  }
}
CONF
PATH=$PATH:/usr/sbin exec nginx -p "$PWD" -c nginx.conf -e errors.log
