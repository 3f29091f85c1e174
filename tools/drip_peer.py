#!/usr/bin/env python3
"""A telephone system that starts a session properly and then drips: one byte a second.

Listens on 127.0.0.1 (port 5000 unless told otherwise), accepts one connection, answers the
session start (item 254, sub 1) with a good identity record, and answers the next request for an
item with a reply of many frames sent one byte at a time. Every byte arrives well inside the
program's 30 s reply time-out, so only the item's overall limit can end the program's wait.

It stops by itself: when the program closes the connection, when nothing connects within
--accept-seconds, or after --drip-seconds of dripping. Loopback only.

    python3 tools/drip_peer.py [--port 5000] [--passcode 1234] [--drip-seconds 420]
"""
import argparse
import socket
import struct
import sys
import time

FRAME = 80
PAYLOAD = 72
OP_REQUEST = 0xF0
KIND_LAST = 0xEF
KIND_MORE = 0xFF
KIND_ACK = 0xE1
SYSTEM_ITEM = 254
SUB_SESSION_END = 0
SUB_SESSION = 1


def frame(item, sub, sequence, payload, kind):
    header = struct.pack(">BBBBHBB", 1, item & 0xFF, sub, OP_REQUEST, sequence, len(payload), kind)
    return (header + payload).ljust(FRAME, b"\0")


def identity(passcode):
    # System id 128, software 4.11, country 1, passcode (4), reserved, database 4.11, mode 1,
    # ring plans 0 and 0: 14 bytes.
    code = passcode.encode("latin-1")[:4].ljust(4, b" ")
    return bytes([128, 4, 11, 1]) + code + bytes([0, 4, 11, 1, 0, 0])


def item_reply(item, sub, frames):
    """`frames` frames of an item's reply; far more bytes than a dripped limit lets through."""
    out = b""
    for sequence in range(1, frames + 1):
        kind = KIND_LAST if sequence == frames else KIND_MORE
        out += frame(item, sub, sequence, bytes([sequence & 0xFF]) * PAYLOAD, kind)
    return out


def read_frame(conn, deadline):
    data = b""
    while len(data) < FRAME:
        conn.settimeout(max(0.1, deadline - time.monotonic()))
        chunk = conn.recv(FRAME - len(data))
        if not chunk:
            return None
        data += chunk
    return data


def log(text):
    print(time.strftime("%H:%M:%S"), text, flush=True)


def serve(conn, passcode, drip_seconds, interval):
    deadline = time.monotonic() + drip_seconds + 60
    while time.monotonic() < deadline:
        f = read_frame(conn, deadline)
        if f is None:
            log("the program closed the connection")
            return
        item, sub, op, kind = f[1], f[2], f[3], f[7]
        if op != OP_REQUEST or kind == KIND_ACK:
            continue
        if item == SYSTEM_ITEM and sub == SUB_SESSION_END:
            log("session end")
            return
        if item == SYSTEM_ITEM and sub == SUB_SESSION:
            log("session start: answering with the identity record")
            conn.sendall(frame(SYSTEM_ITEM, SUB_SESSION, 1, identity(passcode), KIND_LAST))
            continue
        log(f"request for item {item}: dripping the answer, one byte every {interval} s")
        reply = item_reply(item, sub, 64)
        stop = time.monotonic() + drip_seconds
        conn.settimeout(0)
        for sent, byte in enumerate(reply):
            if time.monotonic() >= stop:
                log(f"{sent} bytes dripped; stopping")
                return
            try:
                conn.sendall(bytes([byte]))
            except OSError:
                log(f"{sent} bytes dripped; the program closed the connection")
                return
            # Whatever the program sends meanwhile (a session end, a close) is read here.
            try:
                incoming = conn.recv(4096)
                if incoming == b"":
                    log(f"{sent + 1} bytes dripped; the program closed the connection")
                    return
            except (BlockingIOError, socket.timeout):
                pass
            except OSError:
                return
            time.sleep(interval)
        return


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=5000)
    parser.add_argument("--passcode", default="1234")
    parser.add_argument("--accept-seconds", type=float, default=300)
    parser.add_argument("--drip-seconds", type=float, default=420)
    parser.add_argument("--interval", type=float, default=1.0, help="seconds between two bytes")
    args = parser.parse_args()

    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as listener:
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        listener.bind(("127.0.0.1", args.port))
        listener.listen(1)
        listener.settimeout(args.accept_seconds)
        log(f"listening on 127.0.0.1:{args.port}")
        try:
            conn, peer = listener.accept()
        except socket.timeout:
            log("nothing connected; stopping")
            return 1
        with conn:
            log(f"connection from {peer[0]}:{peer[1]}")
            serve(conn, args.passcode, args.drip_seconds, args.interval)
    log("done")
    return 0


if __name__ == "__main__":
    sys.exit(main())
