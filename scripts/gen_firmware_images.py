#!/usr/bin/env python3
"""Writes the built-in firmware images resources/UpdateHex/<model>.hex.

The images are synthetic: some KiB of pseudo-random program bytes at the
start, the information text at the family's offset, nothing else. Intel HEX
as the bootloader tools write it: uppercase digits, CR LF line ends, an
upper-address record 0000, data records of 16 bytes, a start-address record
and the end record. Run from anywhere; commit the output.
"""
import os

INFO_OFFSET = 0xFE1C  # M252 family, 64 KiB image
IMAGES = {
    "H661RGB": "M252,01,KB,BX,H661RGB,V1.00.03",
    "LV2TQ_MRGB": "M252,01,KB,BX,LV2TQ_MRGB,V1.00.01",
}
PROGRAM_BYTES = 6 * 1024


def record(address, rtype, data):
    body = bytes([len(data), address >> 8 & 0xFF, address & 0xFF, rtype]) + bytes(data)
    checksum = (-sum(body)) & 0xFF
    return ":" + (body + bytes([checksum])).hex().upper() + "\r\n"


def program(seed, size):
    # A small linear congruential generator: the same bytes on every run.
    out = bytearray()
    x = seed
    for _ in range(size):
        x = (x * 1103515245 + 12345) & 0x7FFFFFFF
        out.append(x >> 16 & 0xFF)
    return bytes(out)


def image_text(model, info):
    lines = [record(0, 0x04, b"\x00\x00")]
    data = program(sum(model.encode()), PROGRAM_BYTES)
    for at in range(0, len(data), 16):
        lines.append(record(at, 0x00, data[at:at + 16]))
    text = info.encode("ascii") + b"\x00"
    for at in range(0, len(text), 16):
        lines.append(record(INFO_OFFSET + at, 0x00, text[at:at + 16]))
    lines.append(record(0, 0x05, b"\x00\x00\x01\x00"))
    lines.append(record(0, 0x01, b""))
    return "".join(lines)


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(top, "resources", "UpdateHex")
    os.makedirs(folder, exist_ok=True)
    for model, info in IMAGES.items():
        with open(os.path.join(folder, model + ".hex"), "w", newline="") as f:
            f.write(image_text(model, info))


if __name__ == "__main__":
    main()
