#!/usr/bin/env python3
"""Writes the sample sheet, its texture, an animation list and the welcome scene's sheet under
data/app/image/."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'app', 'image')
WIDTH, HEIGHT = 48, 16


def png(width, height, pixel):
    rows = b''.join(b'\x00' + b''.join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows)) +
            chunk(b'IEND', b''))


def sheet_pixel(x, y):
    # Frame "sample_red" (0..15), "sample_green" (16..31); the rotated frame "sample_turned"
    # is stored 12 wide and 8 tall at (32, 0): texel value encodes its own position.
    if x < 16:
        return (255, 0, 0, 255)
    if x < 32:
        return (0, 255, 0, 255)
    if x < 44 and y < 8:
        return ((x - 32) * 20, y * 30, 200, 255)
    return (0, 0, 0, 0)


SHEET_HEAD = '''<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
'''

SHEET_FRAME = '''        <key>{0}</key>
        <dict>
            <key>frame</key><string>{1}</string>
            <key>offset</key><string>{2}</string>
            <key>rotated</key><{3}/>
            <key>sourceSize</key><string>{4}</string>
        </dict>
'''

SHEET_TAIL = '''    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>textureFileName</key><string>{0}</string>
    </dict>
</dict>
</plist>
'''


def sheet(texture, frames):
    """A sheet plist of (name, frame, offset, rotated, source size) entries."""
    return SHEET_HEAD + ''.join(SHEET_FRAME.format(*frame) for frame in frames) + SHEET_TAIL.format(texture)


SHEET = sheet('sample_sheet.png', [
    ('sample_red.png', '{{0,0},{16,16}}', '{0,0}', 'false', '{16,16}'),
    ('sample_green.png', '{{16,0},{16,16}}', '{0,0}', 'false', '{16,16}'),
    ('sample_turned.png', '{{32,0},{8,12}}', '{1,-2}', 'true', '{12,20}'),
])

ANIMATIONS = '''<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>animations</key>
    <dict>
        <key>sample_blink</key>
        <dict>
            <key>frames</key>
            <array>
                <dict><key>spriteframe</key><string>sample_red.png</string><key>delayUnits</key><real>1</real></dict>
                <dict><key>spriteframe</key><string>sample_green.png</string><key>delayUnits</key><real>2</real></dict>
                <dict><key>spriteframe</key><string>sample_turned.png</string><key>delayUnits</key><real>1</real></dict>
            </array>
            <key>delayPerUnit</key><real>0.1</real>
            <key>loops</key><integer>2</integer>
            <key>restoreOriginalFrame</key><true/>
        </dict>
        <key>sample_broken</key>
        <dict>
            <key>frames</key>
            <array>
                <dict><key>spriteframe</key><string>no_such_frame.png</string><key>delayUnits</key><real>1</real></dict>
            </array>
            <key>delayPerUnit</key><real>0.1</real>
        </dict>
    </dict>
    <key>properties</key>
    <dict>
        <key>spritesheets</key>
        <array><string>image/sample_sheet.plist</string></array>
        <key>format</key><integer>2</integer>
    </dict>
</dict>
</plist>
'''


WELCOME_WIDTH, WELCOME_HEIGHT = 64, 32


def welcome_pixel(x, y):
    # Frame "welcome_bg" (0..31), a dusk gradient; "welcome_logo" (32..63), a gold bar.
    if x < 32:
        return (40 + y * 4, 30, 90 - y * 2, 255)
    return (230, 180, 60, 255) if 8 <= y < 24 else (0, 0, 0, 0)


WELCOME_SHEET = sheet('welcome.1.png', [
    ('welcome_bg.png', '{{0,0},{32,32}}', '{0,0}', 'false', '{32,32}'),
    ('welcome_logo.png', '{{32,0},{32,32}}', '{0,0}', 'false', '{32,32}'),
])


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, 'sample_sheet.png'), 'wb') as f:
        f.write(png(WIDTH, HEIGHT, sheet_pixel))
    with open(os.path.join(OUT, 'sample_sheet.plist'), 'w') as f:
        f.write(SHEET)
    with open(os.path.join(OUT, 'sample.animate.plist'), 'w') as f:
        f.write(ANIMATIONS)
    scene = os.path.join(OUT, 'scene')
    os.makedirs(scene, exist_ok=True)
    with open(os.path.join(scene, 'welcome.1.png'), 'wb') as f:
        f.write(png(WELCOME_WIDTH, WELCOME_HEIGHT, welcome_pixel))
    with open(os.path.join(scene, 'welcome.1.plist'), 'w') as f:
        f.write(WELCOME_SHEET)


if __name__ == '__main__':
    main()
