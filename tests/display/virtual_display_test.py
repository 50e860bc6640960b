#!/usr/bin/env python3
"""tools/virtual-display lets only the user who started it reach the display and the VNC server.

Starts it (as root) around a command that waits, then checks that its owner reaches the display
with the run's cookie and VNC with the printed password, while a second user (nobody, by
setpriv), even told where the cookie is, can neither open the display nor pass the VNC handshake
without the password; that the secrets are private files; and that they go at the end.

usage: virtual_display_test.py TOOLS_DIR       (exit 77: skipped)"""
import os
import pathlib
import select
import shutil
import signal
import socket
import stat
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77
SECOND_USER = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
VNC_NONE, VNC_PASSWORD = 1, 2


def vnc_response(challenge: bytes, password: str) -> bytes:
    """VNC authentication's answer: the challenge enciphered by DES, keyed with the password's
    bytes each bit-reversed (by openssl, whose legacy provider still has single DES)."""
    key = bytes(int(f"{byte:08b}"[::-1], 2) for byte in password.encode()[:8].ljust(8, b"\0"))
    return subprocess.run(["openssl", "enc", "-des-ecb", "-nopad", "-K", key.hex(), "-provider",
                           "legacy", "-provider", "default"], input=challenge,
                          capture_output=True, check=True).stdout


def vnc_handshake(port: int, password: str | None = None) -> dict:
    """The security types the server offers, and the result of VNC authentication answered with
    `password`, or without one (16 zero bytes for the challenge)."""
    with socket.create_connection(("127.0.0.1", port), timeout=10) as sock:
        stream = sock.makefile("rwb")
        version = stream.read(12)
        stream.write(b"RFB 003.008\n")
        stream.flush()
        count = stream.read(1)[0]
        if count == 0:
            return {"version": version.decode(), "types": [], "result": None}
        types = list(stream.read(count))
        result = None
        if VNC_PASSWORD in types:
            stream.write(bytes([VNC_PASSWORD]))
            stream.flush()
            challenge = stream.read(16)
            stream.write(vnc_response(challenge, password) if password else bytes(16))
            stream.flush()
            result = struct.unpack(">I", stream.read(4))[0]  # 0 = passed
        return {"version": version.decode(), "types": types, "result": result}


def as_second_user(command: list[str], env: dict, given: str | None = None
                   ) -> subprocess.CompletedProcess:
    return subprocess.run(SECOND_USER + command, env=env, input=given, capture_output=True,
                          text=True, timeout=30)


def main() -> int:
    if os.geteuid() != 0:
        print("SKIP: needs root to run a check as a second user")
        return SKIP
    needed = ["Xvfb", "x11vnc", "xauth", "mcookie", "setpriv", "xdpyinfo", "ss", "openssl"]
    missing = [tool for tool in needed if shutil.which(tool) is None]
    if missing:
        print("SKIP: missing " + " ".join(missing))
        return SKIP
    tools = pathlib.Path(sys.argv[1]).resolve()
    failures = []

    def check(condition: bool, what: str) -> None:
        print(("ok   " if condition else "FAIL ") + what)
        if not condition:
            failures.append(what)

    secrets = None
    with tempfile.TemporaryDirectory() as work:
        ready = pathlib.Path(work) / "ready"
        waiter = f'printf "%s\\n%s\\n" "$DISPLAY" "$XAUTHORITY" > {ready}.part && ' \
                 f'mv {ready}.part {ready} && exec sleep 300'
        run = subprocess.Popen([str(tools / "virtual-display"), "sh", "-c", waiter],
                               stdout=subprocess.PIPE, text=True, start_new_session=True)
        try:
            announced = ""
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline and not ready.exists() and run.poll() is None:
                if select.select([run.stdout], [], [], 0.1)[0]:
                    announced += run.stdout.readline()
            if not ready.exists():
                print("FAIL the virtual display did not start: " + announced)
                return 1
            announced += run.stdout.readline() if "VNC" not in announced else ""
            display, xauthority = ready.read_text().split("\n")[:2]
            print(f"display {display}, cookie file {xauthority}; said: {announced.strip()}")
            check("password " in announced and "127.0.0.1:" in announced,
                  "the address and the password are printed")
            port = int(announced.split("127.0.0.1:")[1].split()[0])

            owner_env = dict(os.environ, DISPLAY=display, XAUTHORITY=xauthority)
            owner = subprocess.run(["xdpyinfo"], env=owner_env, capture_output=True, timeout=30)
            check(owner.returncode == 0, "the owner opens the display with the run's cookie")

            check(bool(xauthority), "the command is given a cookie file (XAUTHORITY)")
            if xauthority:
                secrets = pathlib.Path(xauthority).parent
                check(stat.S_IMODE(secrets.stat().st_mode) == 0o700,
                      "the secrets' folder is 0700")
                for path in sorted(secrets.iterdir()):
                    check(stat.S_IMODE(path.stat().st_mode) == 0o600, f"{path.name} is 0600")

            for name, env in [("told the cookie file", {"DISPLAY": display,
                                                       "XAUTHORITY": xauthority,
                                                       "PATH": os.environ["PATH"]}),
                              ("with no cookie", {"DISPLAY": display, "HOME": "/nonexistent",
                                                  "PATH": os.environ["PATH"]})]:
                second = as_second_user(["xdpyinfo"], env)
                check(second.returncode != 0, f"a second user {name} cannot open the display")

            listening = subprocess.run(["ss", "-ltnH", f"sport = :{port}"], capture_output=True,
                                       text=True).stdout.split()
            addresses = [field.rsplit(":", 1)[0] for field in listening if field.endswith(
                f":{port}")]
            check(bool(addresses) and all(a in ("127.0.0.1", "[::1]") for a in addresses),
                  f"VNC listens on loopback only ({' '.join(addresses)})")

            offered = vnc_handshake(port, announced.split("password ")[1].split()[0])
            check(offered["types"] == [VNC_PASSWORD],
                  f"VNC asks for a password and offers nothing else ({offered['types']})")
            check(offered["result"] == 0, "the owner passes VNC with the printed password")

            # This file given on standard input: the second user may not read the checkout.
            probe = as_second_user([sys.executable, "-", "--probe", str(port)],
                                   {"PATH": os.environ["PATH"]},
                                   pathlib.Path(__file__).read_text())
            print("second user's handshake: " + probe.stdout.strip() + probe.stderr.strip())
            lines = probe.stdout.split()
            check(probe.returncode == 0 and "none-offered" in lines and "refused" in lines,
                  "a second user cannot pass the VNC handshake without the password")
        finally:
            os.killpg(run.pid, signal.SIGTERM)
            run.wait(timeout=30)
        if secrets is not None:
            check(not secrets.exists(), "the secrets are removed at the end")

    return 1 if failures else 0


def probe(port: int) -> int:
    """As the second user: what the VNC handshake lets through."""
    result = vnc_handshake(port)
    print("none-offered" if VNC_NONE not in result["types"] else "none-accepted")
    print("refused" if result["result"] not in (0, None) or not result["types"] else "passed")
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--probe":
        sys.exit(probe(int(sys.argv[2])))
    sys.exit(main())
