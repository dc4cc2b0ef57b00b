#!/usr/bin/python3
"""A desktop bus that answers late, as a loaded desktop's does: a proxy in
front of the session's bus that hands every reply to its client a set time
after the bus gave it, in order. A game started on it shows its window before
the desktop's accessibility bridge comes up. Run as a program it serves one
socket; `start_late_bus` starts it for a session."""

import asyncio
import os
import re
import subprocess
import sys


def start_late_bus(session, folder, seconds):
    """Starts the proxy in front of `session`'s bus and returns the address a
    client gives to reach the bus through it."""
    address = session.env["DBUS_SESSION_BUS_ADDRESS"]
    found = re.search(r"unix:(path|abstract)=([^,;]+)", address)
    if not found:
        raise ValueError(f"the session bus listens where the proxy cannot follow: {address}")
    target = found.group(2) if found.group(1) == "path" else "\0" + found.group(2)
    socket = os.path.join(folder, "late-bus.sock")
    proxy = session.adopt(subprocess.Popen([sys.executable, os.path.abspath(__file__), socket, target,
                                            str(seconds)], start_new_session=True))
    session.wait_for(lambda: os.path.exists(socket) or proxy.poll() is not None, 30, "the late bus's socket")
    if proxy.poll() is not None:
        raise RuntimeError("the late bus ended as it started")
    return f"unix:path={socket}"


async def carry(source, sink, seconds):
    """Carries bytes from `source` to `sink`, each chunk `seconds` after it came."""
    loop = asyncio.get_running_loop()
    queue = asyncio.Queue()

    async def deliver():
        while True:
            due, data = await queue.get()
            await asyncio.sleep(max(0.0, due - loop.time()))
            if not data:
                sink.close()
                return
            sink.write(data)
            await sink.drain()

    delivery = asyncio.create_task(deliver())
    while True:
        data = await source.read(65536)
        await queue.put((loop.time() + seconds, data))
        if not data:
            break
    await delivery


async def serve(socket, target, seconds):
    async def client(reader, writer):
        bus_reader, bus_writer = await asyncio.open_unix_connection(target)
        await asyncio.gather(carry(reader, bus_writer, 0.0), carry(bus_reader, writer, seconds),
                             return_exceptions=True)

    server = await asyncio.start_unix_server(client, socket)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(serve(sys.argv[1], sys.argv[2], float(sys.argv[3])))
