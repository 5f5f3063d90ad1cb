# Sourced by the sync tests: a real Radicale on 127.0.0.1 on a free port, its storage and settings in
# a folder of the test, one throwaway user (alice, plain htpasswd) who reaches only their own
# collections, and their address book "book". start_radicale DIR sets RADICALE_PORT, RADICALE_BOOK
# (the book's URL) and RADICALE_STORE (the book's folder: one .vcf per card).

start_radicale() {
    local dir=$1
    if [ -z "${RADICALE_PORT:-}" ]; then
        RADICALE_PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
        RADICALE_STORE=$dir/storage/collection-root/alice/book
        RADICALE_BOOK=http://127.0.0.1:$RADICALE_PORT/alice/book/
        mkdir -p "$RADICALE_STORE"
        echo '{"tag": "VADDRESSBOOK", "D:displayname": "Book"}' > "$RADICALE_STORE/.Radicale.props"
        echo 'alice:secret' > "$dir/users"
        cat > "$dir/config" <<CONFIG
[server]
hosts = 127.0.0.1:$RADICALE_PORT
[auth]
type = htpasswd
htpasswd_filename = $dir/users
htpasswd_encryption = plain
delay = 0
[rights]
type = owner_only
[storage]
filesystem_folder = $dir/storage
[logging]
level = warning
CONFIG
    fi
    radicale --config "$dir/config" > "$dir/log" 2>&1 &
    RADICALE_PID=$!
    for _ in $(seq 200); do
        if curl -s -o /dev/null "http://127.0.0.1:$RADICALE_PORT/"; then return 0; fi
        kill -0 "$RADICALE_PID" 2>/dev/null || { echo "radicale stopped:"; cat "$dir/log"; return 1; }
        sleep 0.05
    done
    echo "radicale did not answer within 10 seconds"; return 1
}

stop_radicale() {
    if [ -n "${RADICALE_PID:-}" ]; then
        kill "$RADICALE_PID" 2>/dev/null || true
        wait "$RADICALE_PID" 2>/dev/null || true
        RADICALE_PID=
    fi
}
