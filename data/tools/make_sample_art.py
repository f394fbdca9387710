#!/usr/bin/env python3
"""Writes the sample sheet, its texture, an animation list, the welcome scene's sheet, the common UI
sheets, the button skins, the number wheel's character map, the avatars' animations and the battle's
art (bodies, weapons and effects with their motions, the battle sheet, the damage digits, buff and
spell icons, backgrounds) under data/app/image/."""
import hashlib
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


# The tail of an animation list: the sheets its frames come from.
ANIMATION_PROPERTIES = '''    <key>properties</key>
    <dict>
        <key>spritesheets</key>
        <array><string>image/{0}</string></array>
        <key>format</key><integer>2</integer>
    </dict>
</dict>
</plist>
'''

PLIST_HEAD = '''<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
'''

SHEET_HEAD = PLIST_HEAD + '''    <key>frames</key>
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

ANIMATIONS = PLIST_HEAD + '''    <key>animations</key>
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
''' + ANIMATION_PROPERTIES.format('sample_sheet.plist')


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


# The common UI module's frames: (name, width, height, fill colour). Plain shapes with a darker
# border and light corner marks, so that nine-slice caps and clipping show in drawn pictures.
COMMON_1 = [
    ('close_n', 60, 60, (200, 60, 60)), ('close_p', 60, 60, (150, 40, 40)),
    ('tab_n', 120, 50, (90, 70, 50)), ('tab_p', 120, 50, (170, 130, 70)),
    ('tip_close_n', 40, 40, (200, 60, 60)), ('tip_close_p', 40, 40, (150, 40, 40)),
    ('mini_tipframe', 100, 100, (60, 50, 40)), ('tipinfo', 120, 120, (40, 50, 70)),
    ('window', 920, 620, (70, 60, 50)), ('icon_diamond_n', 30, 30, (80, 200, 240)),
]
COMMON_2 = [
    ('tip_text_bg', 400, 60, (30, 30, 30)), ('tip_text_bg2', 400, 90, (30, 30, 30)),
    ('tip_text_bg3', 400, 120, (30, 30, 30)), ('block', 64, 64, (240, 240, 240)),
    ('checkbox_unselected_n', 40, 40, (120, 120, 120)), ('checkbox_unselected_p', 40, 40, (90, 90, 90)),
    ('checkbox_selected_n', 40, 40, (60, 170, 60)), ('checkbox_selected_p', 40, 40, (40, 120, 40)),
    ('checkbox_unselected_n2', 50, 50, (120, 120, 160)), ('checkbox_unselected_p2', 50, 50, (90, 90, 130)),
    ('checkbox_selected_n2', 50, 50, (60, 170, 160)), ('checkbox_selected_p2', 50, 50, (40, 120, 110)),
    ('pagebar_0', 16, 16, (90, 90, 90)), ('pagebar_1', 16, 16, (240, 200, 60)),
    ('page_prev_n', 50, 50, (70, 120, 180)), ('page_prev_p', 50, 50, (50, 90, 140)),
    ('page_next_n', 50, 50, (70, 120, 180)), ('page_next_p', 50, 50, (50, 90, 140)),
    ('page_num_bg', 119, 35, (40, 40, 50)),
    ('scroll_bar_bg', 12, 100, (50, 45, 40)), ('scroll_bar', 12, 100, (200, 170, 110)),
    ('scroll_bar_h_bg', 100, 12, (50, 45, 40)), ('scroll_bar_h', 100, 12, (200, 170, 110)),
    ('scrolllabel_bg', 560, 130, (45, 40, 35)), ('scrolllabel_select', 110, 110, (230, 190, 80)),
    ('loading_point', 10, 10, (240, 240, 240)),
    ('textbox_bg', 500, 300, (60, 55, 50)), ('textbox_input_bg', 400, 50, (25, 25, 30)),
    ('progress_bg', 300, 24, (40, 35, 30)), ('progress_fill', 300, 24, (70, 160, 70)),
]
# The bag sheet: slots, the money badge, gem holes and gems, and the quality frames of item cells.
BAG_1 = [
    ('bag/slot_empty', 90, 90, (60, 50, 40)), ('bag/slot_locked', 90, 90, (35, 30, 30)),
    ('bag/money', 30, 30, (240, 200, 40)), ('bag/gemslot', 24, 24, (70, 70, 80)),
] + [('bag/slot_%s' % part, 90, 90, (50, 45, 60)) for part in ('head', 'necklace', 'cloth', 'weapon', 'medal', 'ring', 'jewelry')] + [('bag/gem%d' % kind, 20, 20, (35 * kind, 200 - 20 * kind, 120)) for kind in range(1, 8)] + [
    ('common/quality_%d' % quality, 90, 90, colour)
    for quality, colour in ((2, (90, 255, 0)), (3, (0, 222, 255)), (4, (204, 48, 255)), (5, (255, 150, 0)))]
HOLLOW_QUALITY = {'common/quality_%d' % quality for quality in range(2, 6)}
# Item icons of the sample templates, and the one shown for a missing icon.
ITEM_ICONS = [
    ('default', (128, 128, 128)), ('sword01', (190, 190, 200)), ('helmet01', (150, 120, 80)),
    ('staff01', (120, 80, 40)), ('medal01', (230, 190, 60)), ('necklace01', (220, 220, 200)),
    ('cloth01', (140, 100, 60)), ('ring01', (200, 120, 60)), ('ring02', (210, 210, 220)),
    ('jewelry01', (230, 230, 210)), ('gem_ruby1', (220, 30, 40)), ('gem_jade1', (40, 200, 90)),
    ('contribution', (200, 160, 60)),
]

# Image files read whole (the text buttons' skins): 45-point caps around a 10-point middle.
SKINS = [
    ('btn_normal_n', (180, 120, 40)), ('btn_normal_p', (140, 90, 30)), ('btn_normal_d', (110, 110, 110)),
    ('btn_normal_blue_n', (40, 110, 190)), ('btn_normal_blue_p', (30, 80, 150)),
]
SKIN_SIZE = (100, 60)
MARK = 6
SHEET_WIDTH = 1024

# Frames drawn as a border only, so that what lies under them shows.
HOLLOW = {'scrolllabel_select'} | HOLLOW_QUALITY
BORDER = 6


def shape_pixel(width, height, fill, hollow=False):
    def pixel(x, y):
        if (x < MARK or x >= width - MARK) and (y < MARK or y >= height - MARK):
            return (255, 255, 255, 255)
        if x in (0, width - 1) or y in (0, height - 1):
            return (fill[0] // 2, fill[1] // 2, fill[2] // 2, 255)
        if hollow and BORDER <= x < width - BORDER and BORDER <= y < height - BORDER:
            return (0, 0, 0, 0)
        return fill + (255,)
    return pixel


def pack(frames, width=SHEET_WIDTH):
    """Shelf packing, tallest first: (name, x, y, w, h, fill) per frame, and the texture height."""
    placed, x, y, shelf = [], 0, 0, 0
    for name, w, h, fill in sorted(frames, key=lambda f: -f[2]):
        if x + w > width:
            x, y, shelf = 0, y + shelf, 0
        placed.append((name, x, y, w, h, fill))
        x, shelf = x + w, max(shelf, h)
    return placed, y + shelf


def write_sheet(folder, stem, frames, names='ui/common/%s.png', width=SHEET_WIDTH):
    placed, height = pack(frames, width)
    rows = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for name, x, y, w, h, fill in placed:
        pixel = shape_pixel(w, h, fill, name in HOLLOW or os.path.basename(name) in HOLLOW)
        for j in range(h):
            for i in range(w):
                rows[y + j][x + i] = pixel(i, j)
    with open(os.path.join(folder, stem + '.png'), 'wb') as f:
        f.write(png(width, height, lambda i, j: rows[j][i]))
    frames = [(names % name, '{{%d,%d},{%d,%d}}' % (x, y, w, h), '{0,0}', 'false', '{%d,%d}' % (w, h))
              for name, x, y, w, h, _ in placed]
    with open(os.path.join(folder, stem + '.plist'), 'w') as f:
        f.write(sheet(stem + '.png', frames))


def write_ui():
    folder = os.path.join(OUT, 'ui')
    os.makedirs(os.path.join(folder, 'common'), exist_ok=True)
    write_sheet(folder, 'common.1', COMMON_1)
    write_sheet(folder, 'bag.1', BAG_1, 'ui/%s.png')
    write_sheet(folder, 'facebook.1', [('btn_n', 320, 60, (60, 90, 180)), ('btn_p', 320, 60, (40, 70, 150))],
                'ui/facebook/%s.png')
    for name, fill in SKINS:
        with open(os.path.join(folder, 'common', name + '.png'), 'wb') as f:
            f.write(png(SKIN_SIZE[0], SKIN_SIZE[1], shape_pixel(SKIN_SIZE[0], SKIN_SIZE[1], fill)))
    write_image(os.path.join(folder, 'common', 'line.png'), 8, 2, (200, 180, 120))
    os.makedirs(os.path.join(folder, 'rollingsubtitle'), exist_ok=True)
    write_image(os.path.join(folder, 'rollingsubtitle', 'bg.png'), 960, 60, (20, 20, 30))


def write_image(path, width, height, fill):
    with open(path, 'wb') as f:
        f.write(png(width, height, shape_pixel(width, height, fill)))


def write_items():
    folder = os.path.join(OUT, 'items')
    os.makedirs(folder, exist_ok=True)
    for name, fill in ITEM_ICONS:
        write_image(os.path.join(folder, name + '.png'), 64, 64, fill)


# Seven-segment digits for the number wheel's character map: segments a to g of each digit.
SEGMENTS = ['abcdef', 'bc', 'abged', 'abgcd', 'fgbc', 'afgcd', 'afgedc', 'abc', 'abcdefg', 'abcdfg']
GLYPH = (31, 42)


def digit_pixel(x, y):
    digit, gx = divmod(x, GLYPH[0])
    left, right, top, middle, bottom = 6 <= gx < 10, 21 <= gx < 25, 4 <= y < 8, 19 <= y < 23, 34 <= y < 38
    across, upper, lower = 6 <= gx < 25, 4 <= y < 23, 19 <= y < 38
    lit = {'a': top and across, 'b': right and upper, 'c': right and lower, 'd': bottom and across,
           'e': left and lower, 'f': left and upper, 'g': middle and across}
    if any(lit[segment] for segment in SEGMENTS[digit]):
        return (255, 230, 120, 255)
    return (0, 0, 0, 0)


def write_chars():
    folder = os.path.join(OUT, 'ui', 'chars')
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, 'scrolllabel_number.png'), 'wb') as f:
        f.write(png(GLYPH[0] * 10, GLYPH[1], digit_pixel))


ANIMATION_HEAD = PLIST_HEAD + '''    <key>animations</key>
    <dict>
        <key>{0}</key>
        <dict>
            <key>frames</key>
            <array>
'''
ANIMATION_FRAME = '''                <dict><key>spriteframe</key><string>{0}</string><key>delayUnits</key><real>1</real></dict>
'''
ANIMATION_TAIL = '''            </array>
            <key>delayPerUnit</key><real>0.1</real>
        </dict>
    </dict>
''' + ANIMATION_PROPERTIES

# Figures: (folder, animation file stem, animation name, frame size, colour, shape). Two frames
# each, the second a step lighter, so that the loop shows.
FIGURES = [
    ('body/js/warrior_m', 'avatar', 'body/js/warrior_m/avatar', (80, 100), (170, 60, 50), 'figure'),
    ('weapon/warrior01/m', 'avatar', 'weapon/warrior01/m/avatar', (80, 100), (200, 200, 210), 'blade'),
] + [('effect/ui', 'zbhr_%d' % q, 'effect/ui/zbhr_%d' % q, (90, 90), colour, 'ring')
     for q, colour in ((2, (90, 255, 0)), (3, (0, 222, 255)), (4, (204, 48, 255)), (5, (255, 150, 0)))]


def covers(shape, x, y, width, height):
    """A head over a trunk, or a blade held at the figure's right side."""
    cx = width // 2
    if shape == 'ring':
        return (width // 2 - 8) ** 2 <= (x - cx) ** 2 + (y - height // 2) ** 2 <= (width // 2) ** 2
    if shape == 'blade':
        return width * 3 // 4 <= x < width * 3 // 4 + 5 and height // 5 <= y < height * 4 // 5
    head = (x - cx) ** 2 + (y - height // 5) ** 2 <= (width // 6) ** 2
    return head or (abs(x - cx) <= width // 4 and height // 3 <= y < height - 4)


def figure_pixel(width, height, colour, shape):
    def pixel(x, y):
        frame, fx = divmod(x, width)
        shade = tuple(min(255, c + 40 * frame) for c in colour)
        return shade + (255,) if covers(shape, fx, y, width, height) else (0, 0, 0, 0)
    return pixel


def write_figures():
    for folder, stem, name, (w, h), colour, shape in FIGURES:
        target = os.path.join(OUT, folder)
        os.makedirs(target, exist_ok=True)
        frames = ['%s/%d.png' % (name, i) for i in range(2)]
        texture = stem + '.png'
        with open(os.path.join(target, texture), 'wb') as f:
            f.write(png(2 * w, h, figure_pixel(w, h, colour, shape)))
        entries = [(frame, '{{%d,0},{%d,%d}}' % (i * w, w, h), '{0,0}', 'false', '{%d,%d}' % (w, h))
                   for i, frame in enumerate(frames)]
        with open(os.path.join(target, stem + '.plist'), 'w') as f:
            f.write(sheet(texture, entries))
        with open(os.path.join(target, stem + '.animate.plist'), 'w') as f:
            f.write(ANIMATION_HEAD.format(name) + ''.join(ANIMATION_FRAME.format(frame) for frame in frames) +
                    ANIMATION_TAIL.format(folder + '/' + stem + '.plist'))


# The battle: creature bodies and the hero's weapon with every motion the battle plays, four frames
# a motion (the attack's hit lands on its last); spell and buff effects; the battle sheet; digit maps; icons; backgrounds.
MOTIONS = ['stand', 'run', 'attack', 'hurt0', 'victory', 'prepare', 'defeat', 'bite']
BODIES = [
    ('body/wolf', (110, 80), (120, 110, 100), 'beast'), ('body/wolfking', (150, 110), (90, 70, 60), 'beast'),
    ('body/js/warrior_m', (80, 100), (170, 60, 50), 'figure'), ('weapon/warrior01/m', (80, 100), (200, 200, 210), 'blade'),
]
EFFECTS = [
    ('ty/chentu', (60, 30), (160, 140, 110)), ('ty/xuanzhong', (90, 40), (255, 60, 60)),
    ('ty/jnzb', (120, 120), (80, 160, 255)), ('ty/xuanyun', (60, 30), (255, 240, 90)),
    ('js/warrior/shengdun', (110, 130), (120, 200, 255)), ('ty/aoyi_sankai', (200, 200), (255, 200, 80)),
    ('ty/aoyi_guangqiu', (120, 120), (255, 255, 200)), ('fire_cast', (100, 100), (255, 120, 30)),
    ('fire_ball', (60, 40), (255, 80, 20)), ('fire_hit', (90, 90), (255, 160, 40)),
    ('slash_hit', (80, 80), (240, 240, 255)), ('howl_wave', (240, 160), (150, 120, 220)),
    ('howl_fang', (50, 30), (230, 230, 230)),
]
BALLS = {'fire_ball', 'howl_fang', 'ty/chentu', 'ty/aoyi_guangqiu'}
BATTLE_SHEET = [
    ('shadow', 90, 24, (20, 20, 20)), ('hp_bg', 84, 10, (30, 20, 20)), ('hp_inner_bg', 80, 6, (230, 200, 60)),
    ('hp_inner', 80, 6, (200, 40, 40)), ('crit_bg', 120, 50, (250, 120, 20)), ('block_bg', 90, 40, (120, 120, 140)),
    ('backlash', 90, 40, (160, 60, 160)), ('immune', 90, 40, (200, 200, 255)), ('aoyi_bg', 960, 160, (250, 230, 160)),
    ('spell/bg', 300, 70, (40, 30, 60)), ('spell/effect', 200, 8, (255, 255, 220)), ('spell/11', 120, 40, (220, 220, 240)),
    ('spell/21', 120, 40, (255, 140, 60)),
] + [('aoyi/%s_%s' % (kind, sex), 260, 320, colour) for kind, colour in
     (('warrior', (170, 60, 50)), ('mage', (80, 60, 170)), ('archer', (60, 150, 70))) for sex in 'mf'] + [
    ('bosswolfking', 90, 70, (140, 100, 70))]  # the boss title's portrait of the wolf king
DIGIT_MAPS = [('game_remove_hp', 34, 35, (255, 70, 50)), ('game_cure', 34, 35, (80, 255, 100)),
              ('game_crit', 34, 35, (255, 200, 40)), ('game_block', 34, 35, (200, 200, 220)),
              ('main_number', 12, 18, (255, 255, 255))]
ICONS = ['106', '113', '114', '303', '212', '313', '205', '214', '215', '400', '211', '302', '213', '112', '11', '21']
BACKGROUNDS = [('01', (70, 90, 60)), ('arena', (110, 90, 70)), ('migong', (50, 50, 70)), ('forest', (40, 80, 40)),
               ('cave', (60, 55, 50))]


def covers_beast(x, y, width, height):
    body = abs(y - height * 3 // 5) <= height // 5 and width // 6 <= x < width * 5 // 6
    head = (x - width * 5 // 6) ** 2 + (y - height * 2 // 5) ** 2 <= (height // 5) ** 2
    legs = y >= height * 4 // 5 - 2 and (x // 8) % 3 == 0 and width // 6 <= x < width * 5 // 6
    return body or head or legs


def motion_pixel(width, height, colour, shape, count=4):
    def pixel(x, y):
        cell, fx = divmod(x, width)
        motion, frame = divmod(cell, count)
        lean = (motion * 3 + frame * 2) % 7 - 3
        shade = tuple(min(255, c + 30 * frame + 8 * motion) for c in colour)
        fx -= lean
        if shape == 'ball':
            hit = ((fx - width / 2) / (width / 2)) ** 2 + ((y - height / 2) / (height / 2)) ** 2 <= 1
        elif shape == 'beast':
            hit = covers_beast(fx, y, width, height)
        else:
            hit = covers(shape, fx, y, width, height)
        return shade + (255,) if hit else (0, 0, 0, 0)
    return pixel


def write_animations(folder, stem, names, width, height, pixel, count=4, trim=None):
    """One texture of count frames per animation name, its sheet and its animation list; trim, a
    (source size, offset) pair, places the frames inside larger untrimmed ones."""
    source, offset = trim or ((width, height), (0, 0))
    target = os.path.join(OUT, folder)
    os.makedirs(target, exist_ok=True)
    with open(os.path.join(target, stem + '.png'), 'wb') as f:
        f.write(png(count * width * len(names), height, pixel))
    entries, animations = [], ''
    for n, name in enumerate(names):
        frames = ['%s/%d.png' % (name, i) for i in range(count)]
        entries += [(frame, '{{%d,0},{%d,%d}}' % ((count * n + i) * width, width, height), '{%g,%g}' % offset, 'false',
                     '{%d,%d}' % source) for i, frame in enumerate(frames)]
        animations += ('        <key>%s</key>\n        <dict>\n            <key>frames</key>\n            <array>\n' % name +
                       ''.join(ANIMATION_FRAME.format(frame) for frame in frames) +
                       '            </array>\n            <key>delayPerUnit</key><real>0.1</real>\n        </dict>\n')
    with open(os.path.join(target, stem + '.plist'), 'w') as f:
        f.write(sheet(stem + '.png', entries))
    with open(os.path.join(target, stem + '.animate.plist'), 'w') as f:
        f.write(PLIST_HEAD + '    <key>animations</key>\n    <dict>\n' + animations + '    </dict>\n' +
                ANIMATION_PROPERTIES.format(folder + '/' + stem + '.plist'))


# The army types' bodies: the army avatar finds its figure at a fixed rectangle (x, y, width,
# height from the lower left) of large mirrored frames, so each frame is that figure trimmed out of
# a 1000 x 800 frame. The gallery's soldier ("bing") stands as a sentry.
ARMY_FRAME = (1000, 800)
ARMY_BODIES = [
    ('body/sentry', (456, 364, 92, 132), (90, 140, 90), MOTIONS, 4),
    ('body/swordsman', (457, 377, 112, 155), (60, 90, 170), MOTIONS, 4),
    ('body/bing', (456, 364, 92, 132), (60, 110, 60), ['stand'], 2),
]


def mirrored_offset(figure, frame):
    """The offset of the trimmed figure's centre from the frame's, before the mirroring."""
    x, y, w, h = figure
    return frame[0] / 2 - x - w / 2, y + h / 2 - frame[1] / 2


def write_army_bodies():
    for folder, figure, colour, motions, count in ARMY_BODIES:
        w, h = figure[2:]
        write_animations(folder, 'game', ['%s/game/%s' % (folder, m) for m in motions], w, h,
                         motion_pixel(w, h, colour, 'figure', count), count,
                         (ARMY_FRAME, mirrored_offset(figure, ARMY_FRAME)))


def write_battle():
    for folder, (w, h), colour, shape in BODIES:
        write_animations(folder, 'game', ['%s/game/%s' % (folder, m) for m in MOTIONS], w, h,
                         motion_pixel(w, h, colour, shape))
    for name, (w, h), colour in EFFECTS:
        folder, stem = os.path.split('effect/' + name)
        shape = 'ball' if name in BALLS else 'ring'
        write_animations(folder, stem, ['effect/' + name], w, h, motion_pixel(w, h, colour, shape, 2), 2)
    scene = os.path.join(OUT, 'scene')
    os.makedirs(scene, exist_ok=True)
    write_sheet(scene, 'game.1', BATTLE_SHEET, 'scene/game/%s.png')
    chars = os.path.join(OUT, 'ui', 'chars')
    os.makedirs(chars, exist_ok=True)
    for name, w, h, colour in DIGIT_MAPS:
        with open(os.path.join(chars, name + '.png'), 'wb') as f:
            f.write(png(w * 10, h, lambda x, y: colour + (255,) if digit_pixel(x * GLYPH[0] // w, y * GLYPH[1] // h)[3]
                        else (0, 0, 0, 0)))
    icons = os.path.join(OUT, 'ui', 'spell', 'icon')
    os.makedirs(icons, exist_ok=True)
    for n, name in enumerate(ICONS):
        write_image(os.path.join(icons, name + '.png'), 64, 64, (40 + 13 * n, 200 - 9 * n, 90 + 7 * n))
    buffs = os.path.join(OUT, 'scene', 'game', 'buff')
    os.makedirs(buffs, exist_ok=True)
    write_image(os.path.join(buffs, 'defence_physic.png'), 64, 64, (150, 150, 160))
    write_image(os.path.join(buffs, 'defence_magic.png'), 64, 64, (120, 90, 200))
    backgrounds = os.path.join(OUT, 'map', 'game')
    os.makedirs(backgrounds, exist_ok=True)
    for name, colour in BACKGROUNDS:
        # The battle's backgrounds keep their packed names; the sample ones are plain PNG inside.
        with open(os.path.join(backgrounds, name + '.pvr.ccz'), 'wb') as f:
            f.write(png(960, 640, lambda x, y, c=colour: tuple(min(255, v + y // 8 + (40 if y > 300 else 0)) for v in c)
                        + (255,)))


# The start-up scenes' images, sized as they are laid out on a 960 x 640 screen:
# (file under image/, width, height, fill).
START_UP = [
    ('scene/bg.pvr.ccz', 1136, 640, (40, 34, 70)), ('scene/player1.pvr.ccz', 300, 420, (150, 60, 50)),
    ('scene/player2.pvr.ccz', 300, 420, (60, 90, 150)), ('scene/welcome/logo_andriod.png', 420, 160, (230, 180, 60)),
    ('scene/welcome/start_n.png', 220, 80, (200, 140, 40)), ('scene/welcome/start_p.png', 220, 80, (160, 110, 30)),
    ('scene/welcome/notice_btn_n.png', 70, 70, (90, 120, 170)), ('scene/welcome/notice_btn_p.png', 70, 70, (70, 90, 140)),
    ('scene/welcome/btn_n.png', 120, 50, (90, 90, 120)), ('scene/welcome/btn_p.png', 120, 50, (70, 70, 100)),
    ('scene/welcome/bg_selector.png', 420, 70, (50, 40, 30)),
    ('scene/welcome/bt_select_n.png', 100, 50, (170, 130, 60)), ('scene/welcome/bt_select_p.png', 100, 50, (130, 100, 40)),
    ('scene/welcome/bg_arealist.png', 680, 600, (60, 50, 40)),
    ('scene/welcome/close_n.png', 60, 60, (200, 60, 60)), ('scene/welcome/close_p.png', 60, 60, (150, 40, 40)),
    ('scene/welcome/server_n.png', 260, 60, (110, 90, 60)), ('scene/welcome/server_p.png', 260, 60, (150, 120, 70)),
    ('scene/welcome/flag_0.png', 40, 24, (120, 120, 120)), ('scene/welcome/flag_1.png', 40, 24, (60, 200, 90)),
    ('scene/welcome/flag_2.png', 40, 24, (60, 160, 220)), ('scene/welcome/flag_3.png', 40, 24, (220, 90, 60)),
    ('scene/welcome/login_bg.png', 520, 420, (55, 45, 35)), ('scene/welcome/start_game.png', 300, 50, (230, 190, 90)),
    ('scene/welcome/enter_btn_bg1.png', 320, 60, (160, 110, 40)), ('scene/welcome/enter_btn_bg2.png', 320, 60, (50, 80, 160)),
    ('ui/facebook/btn_n.png', 320, 60, (60, 90, 180)), ('ui/facebook/btn_p.png', 320, 60, (40, 70, 150)),
    ('scene/welcome/notice_bg.png', 800, 540, (230, 210, 170)), ('scene/welcome/notice_title.png', 240, 50, (160, 60, 30)),
    ('scene/welcome/notice_title_bg.png', 500, 36, (200, 170, 120)),
    ('scene/welcome/notice_close_n.png', 60, 60, (200, 60, 60)), ('scene/welcome/notice_close_p.png', 60, 60, (150, 40, 40)),
    ('scene/welcome/notice_refresh_n.png', 60, 60, (60, 160, 90)), ('scene/welcome/notice_refresh_p.png', 60, 60, (40, 120, 70)),
    ('scene/loading/loading_outer.png', 620, 34, (50, 40, 30)), ('scene/loading/loading_inner.png', 600, 22, (230, 170, 50)),
    ('scene/loading/loading_arrow.png', 40, 40, (255, 240, 200)),
    ('scene/registerCharacter/layer_bg.png', 900, 680, (35, 30, 45)),
    ('scene/registerCharacter/selected_circle.png', 300, 300, (255, 255, 255)),
    ('scene/registerCharacter/start_n.png', 220, 80, (200, 140, 40)),
    ('scene/registerCharacter/start_p.png', 220, 80, (160, 110, 30)),
    ('scene/registerCharacter/slip_arrow.png', 60, 90, (240, 240, 240)),
    ('effect/ui/djks.png', 60, 60, (255, 230, 120)),
] + [('scene/registerCharacter/%s' % name, 220, 60, (200, 180, 140))
     for p in ('warrior', 'mage', 'archer') for name in (p + '.png', p + '_introduce.png')] + [
    ('scene/registerCharacter/%s_%s_shine.png' % (g, p), 150, 330, (255, 240, 160))
    for p in ('warrior', 'mage', 'archer') for g in ('male', 'female')] + [
    ('scene/registerCharacter/profession_%d_%d.png' % (p, g), 140, 320, colour)
    for p, colour in ((1, (170, 60, 50)), (2, (70, 80, 180)), (4, (60, 150, 70))) for g in (0, 1)]

DJKS = PLIST_HEAD + '''    <key>animations</key>
    <dict>
        <key>effect/ui/djks</key>
        <dict>
            <key>frames</key>
            <array>
                <dict><key>spriteframe</key><string>effect/ui/djks/0.png</string><key>delayUnits</key><real>1</real></dict>
                <dict><key>spriteframe</key><string>effect/ui/djks/1.png</string><key>delayUnits</key><real>1</real></dict>
            </array>
            <key>delayPerUnit</key><real>0.1</real>
        </dict>
    </dict>
''' + ANIMATION_PROPERTIES.format('effect/ui/djks.plist')


# The main city's placeholder art: the city's two halves, its buildings and ring buttons, the
# menu's backgrounds and bars, the notice badge and the story dialogue's bars.
CITY = [
    ('scene/main01.pvr.ccz', 1400, 1300, (70, 110, 60)),
    ('scene/main02.pvr.ccz', 1400, 1300, (80, 120, 70)),
    ('ui/common/notice_bg.png', 24, 24, (210, 40, 40)),
    ('ui/drama/top_bg.png', 960, 90, (20, 20, 20)), ('ui/drama/buttom_bg.png', 960, 160, (20, 20, 20)),
    ('ui/drama/hand_icon.png', 40, 40, (240, 240, 200)), ('ui/drama/name_bg.png', 220, 50, (90, 60, 30)),
    ('scene/main/building/btn_gather.png', 48, 48, (192, 198, 120)),
    ('scene/main/building/btn_gather_full.png', 48, 48, (207, 113, 120)),
    ('scene/main/building/icon_crystal.png', 48, 48, (198, 92, 120)),
    ('scene/main/building/icon_gold.png', 48, 48, (189, 191, 120)),
    ('scene/main/building/icon_soul.png', 48, 48, (189, 191, 120)),
    ('scene/main/building/menu_ring.png', 48, 48, (189, 191, 120)),
    ('scene/main/building/title_bg.png', 48, 48, (186, 184, 120)),
    ('scene/main/menu/bg_mall.png', 48, 48, (171, 149, 120)),
    ('scene/main/menu/bg_mall_by.png', 48, 48, (180, 170, 120)),
    ('scene/main/menu/btn_auto_move.png', 48, 48, (189, 191, 120)),
    ('scene/main/menu/btn_cdlist_n.png', 48, 48, (186, 184, 120)),
    ('scene/main/menu/btn_cdlist_p.png', 48, 48, (186, 184, 120)),
    ('scene/main/menu/btn_chat_n.png', 48, 48, (180, 170, 120)),
    ('scene/main/menu/btn_chat_p.png', 48, 48, (180, 170, 120)),
    ('scene/main/menu/btn_exit_n.png', 48, 48, (180, 170, 120)),
    ('scene/main/menu/btn_exit_p.png', 48, 48, (180, 170, 120)),
    ('scene/main/menu/btn_mail_n.png', 48, 48, (180, 170, 120)),
    ('scene/main/menu/btn_mail_p.png', 48, 48, (180, 170, 120)),
    ('scene/main/menu/btn_mall_n.png', 48, 48, (180, 170, 120)),
    ('scene/main/menu/btn_mall_p.png', 48, 48, (180, 170, 120)),
    ('scene/main/menu/btn_message_n.png', 48, 48, (189, 191, 120)),
    ('scene/main/menu/btn_message_p.png', 48, 48, (189, 191, 120)),
    ('scene/main/menu/btn_ranking_n.png', 48, 48, (189, 191, 120)),
    ('scene/main/menu/btn_ranking_p.png', 48, 48, (189, 191, 120)),
    ('scene/main/menu/btn_switch_arrow.png', 48, 48, (198, 92, 120)),
    ('scene/main/menu/btn_switch_n.png', 48, 48, (186, 184, 120)),
    ('scene/main/menu/btn_switch_p.png', 48, 48, (186, 184, 120)),
    ('scene/main/menu/character_bg.png', 260, 110, (186, 184, 120)),
    ('scene/main/menu/character_blood.png', 48, 48, (195, 85, 120)),
    ('scene/main/menu/character_energy.png', 48, 48, (198, 92, 120)),
    ('scene/main/menu/character_energy_empty.png', 48, 48, (96, 134, 120)),
    ('scene/main/menu/chat_bg.png', 420, 60, (171, 149, 120)),
    ('scene/main/menu/energy_gift.png', 48, 48, (183, 177, 120)),
    ('scene/main/menu/energy_gift_bg.png', 48, 48, (192, 198, 120)),
    ('scene/main/menu/exp_bar.png', 960, 14, (171, 149, 120)),
    ('scene/main/menu/exp_bar_bg.png', 960, 14, (180, 170, 120)),
    ('scene/main/menu/main_quest_bg.png', 260, 120, (189, 191, 120)),
    ('scene/main/menu/menu_bg.png', 80, 80, (171, 149, 120)),
    ('ui/common/fb_btn_n.png', 60, 40, (60, 90, 160)), ('ui/common/fb_btn_p.png', 60, 40, (50, 80, 140)),
    ('scene/main/opening/bg.png', 48, 48, (165, 135, 120)),
    ('scene/main/opening/icon_11.png', 48, 48, (180, 170, 120)),
    ('scene/main/opening/icon_17.png', 48, 48, (180, 170, 120)),
    ('scene/main/opening/icon_18.png', 48, 48, (180, 170, 120)),
    ('scene/main/opening/icon_21.png', 48, 48, (180, 170, 120)),
    ('scene/main/opening/icon_23.png', 48, 48, (180, 170, 120)),
    ('scene/main/opening/icon_24.png', 48, 48, (180, 170, 120)),
    ('scene/main/opening/icon_26.png', 48, 48, (180, 170, 120)),
    ('scene/main/opening/icon_3.png', 48, 48, (177, 163, 120)),
    ('scene/main/opening/icon_6.png', 48, 48, (177, 163, 120)),
    ('scene/main/building/council_n.png', 220, 180, (150, 120, 90)),
    ('scene/main/building/council_p.png', 220, 180, (120, 95, 70)),
    ('scene/main/building/barrack_n.png', 220, 180, (150, 120, 90)),
    ('scene/main/building/barrack_p.png', 220, 180, (120, 95, 70)),
    ('scene/main/building/institute_n.png', 220, 180, (150, 120, 90)),
    ('scene/main/building/institute_p.png', 220, 180, (120, 95, 70)),
    ('scene/main/building/warehouse_n.png', 220, 180, (150, 120, 90)),
    ('scene/main/building/warehouse_p.png', 220, 180, (120, 95, 70)),
    ('scene/main/building/reward_hall_n.png', 220, 180, (150, 120, 90)),
    ('scene/main/building/reward_hall_p.png', 220, 180, (120, 95, 70)),
    ('scene/main/building/workshop_n.png', 220, 180, (150, 120, 90)),
    ('scene/main/building/workshop_p.png', 220, 180, (120, 95, 70)),
    ('scene/main/building/arena_n.png', 220, 180, (150, 120, 90)),
    ('scene/main/building/arena_p.png', 220, 180, (120, 95, 70)),
    ('scene/main/building/maze_n.png', 220, 180, (150, 120, 90)),
    ('scene/main/building/maze_p.png', 220, 180, (120, 95, 70)),
    ('scene/main/building/market_n.png', 220, 180, (150, 120, 90)),
    ('scene/main/building/market_p.png', 220, 180, (120, 95, 70)),
    ('scene/main/building/slave_n.png', 220, 180, (150, 120, 90)),
    ('scene/main/building/slave_p.png', 220, 180, (120, 95, 70)),
    ('scene/main/building/btn_enter_n.png', 64, 64, (90, 130, 180)),
    ('scene/main/building/btn_enter_p.png', 64, 64, (70, 100, 150)),
    ('scene/main/building/btn_impose_n.png', 64, 64, (90, 130, 180)),
    ('scene/main/building/btn_impose_p.png', 64, 64, (70, 100, 150)),
    ('scene/main/building/btn_upgrade_n.png', 64, 64, (90, 130, 180)),
    ('scene/main/building/btn_upgrade_p.png', 64, 64, (70, 100, 150)),
]


# Every picture write_images wrote: name -> (width, height, fill); the module sheets take theirs from here.
WRITTEN = {}


def write_images(rows):
    for name, width, height, fill in rows:
        WRITTEN[name] = (width, height, fill)
        path = os.path.join(OUT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_image(path, width, height, fill)


def write_start_up():
    write_images(START_UP)
    frames = [('effect/ui/djks/%d.png' % i, '{{0,0},{60,60}}', '{0,0}', 'false', '{60,60}') for i in range(2)]
    with open(os.path.join(OUT, 'effect', 'ui', 'djks.plist'), 'w') as f:
        f.write(sheet('djks.png', frames))
    with open(os.path.join(OUT, 'effect', 'ui', 'djks.animate.plist'), 'w') as f:
        f.write(DJKS)


# The sample area's asset packs, served by devserver/assetsite.py: (mod, section, path, size, fill).
PACKS = [('res20-24', 0, 'image/pack/res20.png', 24, (200, 120, 60)),
         ('arena', 1, 'image/pack/arena_banner.png', 20, (60, 120, 200))]
ASSET_SITE = os.path.join(HERE, '..', 'server', 'assets')
MANIFEST = os.path.join(HERE, '..', 'server', 'tpl', 'assets.xml')


def write_packs():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             '<!-- The sample area\'s asset packs: two sections with one small file each. -->',
             '<assets>', '  <section no="0" name="base"/>', '  <section no="1" name="arena"/>']
    for mod, section, path, side, fill in PACKS:
        target = os.path.join(ASSET_SITE, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        write_image(target, side, side, fill)
        with open(target, 'rb') as f:
            data = f.read()
        lines.append('  <mod name="%s" section="%d">' % (mod, section))
        lines.append('    <f s="%d" h="%s">/%s.gz</f>' % (len(data), hashlib.sha1(data).hexdigest(), path))
        lines.append('  </mod>')
    with open(MANIFEST, 'w') as f:
        f.write('\n'.join(lines + ['</assets>', '']))
# The bag screens' pictures, read as image files: (path under image/, width, height, colour).
BAG_PICTURES = [
    ('ui/bag/title.png', 200, 50, (200, 160, 80)), ('ui/bag/bg_items.png', 420, 520, (70, 55, 40)),
    ('ui/bag/bg_equipment.png', 440, 480, (60, 50, 45)), ('ui/bag/bg_property.png', 440, 480, (55, 50, 50)),
    ('ui/bag/sell_n.png', 110, 50, (200, 150, 40)), ('ui/bag/sell_p.png', 110, 50, (160, 120, 30)),
    ('ui/bag/tidy_n.png', 110, 50, (60, 140, 200)), ('ui/bag/tidy_p.png', 110, 50, (40, 110, 160)),
    ('ui/bag/sell_title.png', 160, 44, (200, 160, 80)), ('ui/bag/use_title.png', 160, 44, (200, 160, 80)),
    ('ui/bag/panel_bg.png', 480, 170, (45, 40, 35)), ('ui/bag/txt_lv.png', 30, 20, (230, 200, 120)),
    ('ui/bag/txt_guild.png', 50, 20, (230, 200, 120)), ('ui/bag/score_bg1.png', 260, 40, (90, 60, 30)),
    ('ui/bag/dress_n.png', 60, 60, (150, 80, 150)), ('ui/bag/dress_p.png', 60, 60, (120, 60, 120)),
    ('ui/bag/score_bg.png', 300, 90, (40, 35, 60)), ('ui/bag/score_title.png', 140, 30, (220, 200, 90)),
    ('ui/common/tipwindow.png', 600, 460, (50, 45, 40)), ('ui/common/icon_gold_n.png', 28, 28, (240, 200, 40)),
    ('ui/common/vip_tag_n.png', 60, 30, (230, 170, 30)), ('ui/common/vip_tag_p.png', 60, 30, (190, 140, 20)),
    ('ui/common/btn_up_n.png', 30, 30, (80, 200, 80)), ('ui/common/btn_up_p.png', 30, 30, (60, 160, 60)),
    ('ui/common/btn_help.png', 36, 36, (80, 130, 220)), ('ui/common/message_bg.png', 320, 220, (40, 40, 55)),
    ('ui/common/message_title_txt.png', 180, 30, (230, 210, 120)), ('ui/common/star_icon.png', 40, 40, (240, 230, 90)),
    ('ui/stamp/stamp_icon.png', 50, 50, (200, 80, 60)),
    ('ui/bag/player/player_title.png', 200, 50, (200, 160, 80)),
    ('ui/bag/player/player_bg.png', 900, 620, (55, 45, 40)), ('ui/bag/player/player_property.png', 440, 480, (55, 50, 50)),
    ('ui/droplist/bg.png', 600, 440, (45, 40, 50)), ('ui/droplist/title.png', 200, 40, (220, 190, 90)),
    ('ui/droplist/pass_title.png', 200, 40, (120, 200, 90)), ('ui/droplist/maze_title.png', 200, 40, (90, 160, 220)),
    ('ui/droplist/item_bg.png', 275, 85, (70, 60, 55)),
    ('ui/droplist/btn_pickup_n.png', 140, 50, (200, 150, 40)), ('ui/droplist/btn_pickup_p.png', 140, 50, (160, 120, 30)),
    ('ui/droplist/btn_know_n.png', 140, 50, (60, 140, 200)), ('ui/droplist/btn_know_p.png', 140, 50, (40, 110, 160)),
] + [('ui/bag/slot_%s.png' % part, 90, 90, (50, 45, 60))
     for part in ('head', 'necklace', 'cloth', 'weapon', 'medal', 'ring', 'jewelry')] + [
    ('items/icon2030%d%02d.png' % (family, step), 64, 64, (40 * family, 40 * step, 160))
    for family in range(1, 6) for step in range(1, 6)] + [
    ('items/icon2010301.png', 64, 64, (90, 200, 90)), ('items/icon2010302.png', 64, 64, (60, 240, 60)),
    ('items/icon2010201.png', 64, 64, (230, 120, 60))]
# Digit atlases ten glyphs wide: (path, glyph width, glyph height).
BAG_DIGITS = [('ui/chars/vip_level_num.png', 23, 22), ('ui/chars/bag_score_num.png', 18, 24),
              ('ui/chars/main_number.png', 12, 18), ('ui/chars/score_num.png', 22, 22)]


# The city buildings' level digits.
CITY_DIGITS = [('ui/chars/building_level_num.png', 14, 18)]


def write_digits(rows, glyph_pixel=digit_pixel):
    for path, width, height in rows:
        os.makedirs(os.path.dirname(os.path.join(OUT, path)), exist_ok=True)
        with open(os.path.join(OUT, path), 'wb') as f:
            f.write(png(width * 10, height, lambda x, y, w=width, h=height: glyph_pixel(x * GLYPH[0] // w, y * GLYPH[1] // h)))


def write_bag_pictures():
    write_images(BAG_PICTURES)
    write_digits(BAG_DIGITS)
# The guild and ranking windows' pictures, read as image files: (path under image/, width, height, colour).
GUILD_PICTURES = [
    ('ui/common/window_2.png', 860, 600, (55, 45, 40)), ('ui/common/window_bg.png', 620, 470, (45, 38, 34)),
    ('ui/common/table_title_bar.png', 120, 39, (90, 70, 50)), ('ui/common/text_bg_1.png', 90, 28, (40, 34, 30)),
    ('ui/common/text_bg_2.png', 120, 28, (40, 34, 30)), ('ui/range/range_title.png', 200, 50, (200, 160, 80)),
    ('ui/range/cell_bg.png', 856, 56, (70, 58, 48)), ('ui/range/cell_bg_select.png', 856, 56, (110, 90, 60)),
    ('ui/range/range_txt_wdpm.png', 90, 24, (230, 200, 120)), ('ui/range/guild_txt_dj.png', 50, 24, (230, 200, 120)),
    ('ui/range/range_txt_zdl.png', 50, 24, (230, 200, 120)), ('ui/range/guild_txt_jsd.png', 70, 24, (230, 200, 120)),
    ('ui/range/0ST.png', 40, 40, (240, 200, 40)), ('ui/range/1ST.png', 40, 40, (200, 200, 210)),
    ('ui/range/2ST.png', 40, 40, (200, 130, 70)),
    ('ui/guild/guild_title.png', 200, 50, (200, 160, 80)), ('ui/guild/guild_table_bg.png', 870, 420, (50, 42, 36)),
    ('ui/guild/table_title_bg.png', 870, 40, (90, 70, 50)), ('ui/guild/cell_bg.png', 856, 66, (70, 58, 48)),
    ('ui/guild/cell_bg_select.png', 856, 66, (110, 90, 60)), ('ui/guild/btn_search_bg.png', 200, 40, (35, 30, 28)),
    ('ui/guild/btn_create_confirm_n.png', 160, 50, (200, 150, 40)),
    ('ui/guild/btn_create_confirm_p.png', 160, 50, (160, 120, 30)),
    ('ui/guild/create_bg.png', 520, 400, (55, 45, 40)), ('ui/guild/create_title.png', 180, 44, (200, 160, 80)),
    ('ui/guild/guild_txt_ghmc.png', 90, 24, (230, 200, 120)), ('ui/guild/create_name_bg.png', 234, 43, (35, 30, 28)),
    ('ui/guild/guild_create_condition.png', 420, 90, (45, 40, 35)),
    ('ui/guild/upgrade_bg.png', 560, 420, (55, 45, 40)), ('ui/guild/detail_title.png', 180, 44, (200, 160, 80)),
    ('ui/guild/detail_btn_apply_n.png', 140, 50, (200, 150, 40)),
    ('ui/guild/detail_btn_apply_p.png', 140, 50, (160, 120, 30)),
    ('ui/guild/building_bg.png', 870, 440, (50, 42, 36)), ('ui/guild/building_item_bg.png', 600, 60, (70, 58, 48)),
    ('ui/guild/guild_txt_gxd.png', 90, 24, (230, 200, 120)), ('ui/guild/help_bg.png', 520, 420, (55, 45, 40)),
    ('ui/guild/help_title.png', 180, 44, (200, 160, 80)), ('ui/guild/name_bg.png', 120, 30, (110, 90, 60)),
    ('ui/guild/notice_bg.png', 520, 360, (55, 45, 40)), ('ui/guild/notice_txt.png', 380, 40, (35, 30, 28)),
    ('ui/guild/story_bg.png', 600, 400, (55, 45, 40)), ('ui/guild/story_title.png', 180, 44, (200, 160, 80)),
    ('ui/guild/approval_bg.png', 780, 500, (55, 45, 40)), ('ui/guild/approval_title.png', 180, 44, (200, 160, 80)),
    ('ui/guild/mail_bg.png', 520, 520, (55, 45, 40)), ('ui/guild/mail_title.png', 180, 44, (200, 160, 80)),
    ('ui/guild/mail_input_bg.png', 200, 34, (35, 30, 28)), ('ui/guild/rename_bg.png', 420, 360, (55, 45, 40)),
    ('ui/guild/rename_title.png', 180, 44, (200, 160, 80)), ('ui/guild/transfer_bg.png', 420, 300, (55, 45, 40)),
    ('ui/guild/transfer_title.png', 180, 44, (200, 160, 80)),
] + [('ui/guild/%s.png' % name, 60, 24, (230, 200, 120)) for name in (
    'guild_txt_gh', 'guild_txt_ph', 'guild_txt_hz', 'guild_txt_dj', 'guild_txt_cy', 'guild_txt_jsd', 'guild_txt_ghgg',
    'guild_txt_ghz', 'guild_txt_ghck', 'guild_txt_ghsc', 'guild_txt_ghjt', 'guild_txt_ghjn', 'help_hz_txt',
    'help_fhz_txt', 'help_gy_txt', 'help_cy_txt', 'mail_address_txt', 'mail_title_txt', 'mail_fee_txt',
    'rename_box_txt', 'transfer_box_txt')] + [
    ('ui/guild/build/%s.png' % name, 50, 50, (90, 120, 160)) for name in ('guild', 'warehouse', 'mall', 'altar', 'spell')] + [
    ('ui/range/btn_%s_%s.png' % (name, state), 150, 50, fill)
    for name in ('djph', 'zdlph', 'ghph') for state, fill in (('n', (60, 140, 200)), ('p', (40, 110, 160)))] + [
    ('ui/guild/btn_member_%s_%s.png' % (name, state), 50, 50, fill)
    for name in ('chat', 'add', 'remove', 'view') for state, fill in (('n', (80, 160, 90)), ('p', (60, 130, 70)))]
GUILD_DIGITS = [('ui/chars/range_cell_number_txt.png', 21, 26), ('ui/chars/level_number.png', 34, 35)]


def write_guild_pictures():
    write_images(GUILD_PICTURES)
    write_digits(GUILD_DIGITS)
# The battle HUD: spell bar, mana, auto-fight frames, boss bars, settlement and currency icons:
# (file under image/, width, height, fill).
BATTLE_HUD = [
    ('scene/game/spellbar.png', 620, 120, (60, 50, 40)), ('scene/game/mp_inner.png', 240, 14, (60, 120, 230)),
    ('scene/game/auto_n.png', 70, 70, (120, 120, 130)), ('scene/game/auto_p.png', 70, 70, (230, 190, 60)),
    ('scene/game/retribution.png', 90, 90, (150, 60, 60)), ('ui/spell/icon/black.png', 64, 64, (0, 0, 0)),
    ('ui/spell/icon/31.png', 64, 64, (200, 90, 200)),
    ('scene/game/boss_bg.png', 580, 90, (50, 30, 30)), ('scene/game/boss_hp_inner_bg.png', 200, 12, (240, 220, 200)),
    ('scene/game/boss_hp_inner1.png', 200, 12, (200, 40, 40)), ('scene/game/boss_hp_inner2.png', 200, 12, (230, 140, 30)),
    ('scene/game/boss_hp_inner3.png', 200, 12, (220, 210, 40)), ('scene/game/info_bg.png', 260, 40, (30, 30, 30)),
    ('scene/game/settlement_bg.png', 520, 300, (40, 40, 60)), ('scene/game/settlement_win.png', 300, 90, (240, 200, 60)),
    ('scene/game/settlement_fail.png', 300, 90, (120, 120, 130)),
    ('scene/game/settlement_fail_txt.png', 360, 40, (180, 180, 190)),
] + [('ui/common/icon_%s_n.png' % name, 32, 32, colour) for name, colour in
     (('soul', (150, 90, 220)), ('crystal', (90, 200, 230)), ('exp', (90, 220, 90)), ('fame', (230, 120, 60)),
      ('medal', (230, 200, 90)))]
BATTLE_HUD_DIGITS = [('ui/chars/game_cd.png', 28, 28), ('ui/chars/game_mp.png', 18, 20)]


# The boss title's background holds its bars (right ends 64 left of its centre) and the portrait (224
# right of it); the portrait is a frame of the battle sheet.
def write_boss_title():
    write_images([row for row in BATTLE_HUD if row[0] == 'scene/game/boss_bg.png'])
    write_sheet(os.path.join(OUT, 'scene'), 'game.1', BATTLE_SHEET, 'scene/game/%s.png')


def write_battle_hud():
    write_images(BATTLE_HUD)
    write_digits(BATTLE_HUD_DIGITS)
    write_animations('effect/ui', 'boci', ['effect/ui/boci'], 60, 60, motion_pixel(60, 60, (120, 200, 255), 'ball', 2), 2)


# The guild battle's overlay, ready list and ranking.
GUILD_BATTLE = [
    ('ui/guildgame/adaptation.png', 220, 36, (230, 200, 90)), ('ui/guildgame/kills_big.png', 70, 30, (230, 80, 60)),
    ('ui/guildgame/kills.png', 50, 22, (230, 80, 60)), ('ui/guildgame/guildname_bg.png', 300, 70, (120, 40, 40)),
    ('ui/guildgame/play_bg.png', 420, 60, (60, 60, 90)), ('ui/guildgame/formation_fight_tag.png', 40, 40, (220, 60, 60)),
    ('ui/common/story_start_icon.png', 120, 120, (90, 180, 90)), ('ui/guildgame/ready_bg.png', 420, 130, (50, 40, 30)),
    ('ui/guildgame/ready_title.png', 200, 30, (200, 166, 130)), ('ui/guildgame/personal_rang_up_n.png', 40, 30, (200, 200, 90)),
    ('ui/guildgame/personal_rang_down_n.png', 40, 30, (200, 200, 90)),
    ('ui/guildgame/personal_rang_right_n.png', 30, 60, (200, 200, 90)),
    ('ui/guildgame/personal_rang_right_p.png', 30, 60, (160, 160, 70)),
    ('ui/guildgame/personal_rang_left_n.png', 30, 60, (200, 200, 90)),
    ('ui/guildgame/personal_rang_left_p.png', 30, 60, (160, 160, 70)),
    ('ui/guildgame/personal_rang_bg.png', 420, 480, (40, 35, 30)), ('ui/guildgame/personal_title.png', 200, 34, (200, 166, 130)),
]
GUILD_BATTLE_DIGITS = [('ui/chars/story_success_num.png', 22, 28)]


def write_guild_battle():
    write_images(GUILD_BATTLE)
    write_digits(GUILD_BATTLE_DIGITS)


# The guild story windows: rankings, start window, inspire popup, history and the end notice.
GUILD_STORY = [
    ('ui/guild/story/story_title.png', 200, 44, (220, 170, 80)), ('ui/guild/story/remark_bg.png', 220, 220, (50, 42, 36)),
    ('ui/guild/story/story_start_bg.png', 560, 240, (60, 45, 35)), ('ui/guild/story/kills_little.png', 30, 22, (230, 80, 60)),
    ('ui/guild/story/lbl_Inspire.png', 160, 40, (230, 200, 90)), ('ui/guild/story/history_title.png', 200, 40, (220, 170, 80)),
    ('ui/guild/story/btn_inspire_gj_n.png', 110, 110, (210, 90, 60)),
    ('ui/guild/story/btn_inspire_gj_p.png', 110, 110, (170, 70, 50)),
    ('ui/guild/story/cell_bg.png', 425, 56, (70, 58, 48)), ('ui/guild/story/line.png', 540, 2, (120, 100, 80)),
    ('ui/guild/story/success.png', 40, 40, (90, 200, 90)), ('ui/guild/story/fail.png', 40, 40, (200, 80, 70)),
    ('ui/common/tipframe.png', 680, 420, (50, 44, 40)),
] + [
    ('ui/guild/story/tab_rang_%s_%s.png' % (name, state), 150, 60, fill)
    for name in ('guild', 'personal', 'all_personal') for state, fill in (('n', (60, 140, 200)), ('p', (40, 110, 160)))]


def write_guild_story():
    write_images(GUILD_STORY)
# The guild facilities: mall, warehouse, altar and the unopened contest and wars windows.
GUILD_FACILITIES = [
    ('ui/guild/mall_title.png', 180, 44, (200, 160, 80)), ('ui/guild/lv.png', 30, 24, (230, 200, 120)),
    ('ui/guild/rank_bg.png', 820, 470, (50, 42, 36)), ('ui/guild/bottom_bg.png', 820, 60, (40, 34, 30)),
    ('ui/guild/mall_donate_lbl.png', 110, 24, (230, 200, 120)), ('ui/guild/mall_donate_txt.png', 50, 22, (230, 200, 120)),
    ('ui/guild/back_btn_n.png', 120, 46, (200, 150, 40)), ('ui/guild/back_btn_p.png', 120, 46, (160, 120, 30)),
    ('ui/guild/rank_item_y.png', 250, 150, (90, 75, 50)), ('ui/guild/rank_item_n.png', 250, 150, (70, 70, 70)),
    ('ui/guild/buy_title.png', 150, 40, (200, 160, 80)), ('ui/common/buy_panel_bg.png', 520, 200, (40, 35, 30)),
    ('ui/guild/warehouse_title.png', 180, 44, (200, 160, 80)), ('ui/guild/warehouse_bg.png', 900, 440, (45, 38, 34)),
    ('ui/guild/bg_items.png', 410, 420, (60, 50, 40)), ('ui/guild/sell_n.png', 110, 46, (200, 150, 40)),
    ('ui/guild/sell_p.png', 110, 46, (160, 120, 30)), ('ui/guild/tidy_n.png', 110, 46, (80, 160, 90)),
    ('ui/guild/tidy_p.png', 110, 46, (60, 130, 70)), ('ui/guild/altar_bg.png', 900, 480, (50, 40, 50)),
    ('ui/guild/altar_title.png', 180, 44, (200, 160, 80)), ('ui/guild/altar_select.png', 96, 96, (250, 230, 120)),
    ('ui/guild/altar_sycs_txt.png', 110, 24, (230, 200, 120)), ('ui/guild/altar_xhgx_txt.png', 110, 24, (230, 200, 120)),
    ('ui/guild/altar_dqgx_txt.png', 110, 24, (230, 200, 120)), ('ui/guild/contest_bg.png', 860, 600, (55, 45, 40)),
    ('ui/guild/contest_title.png', 180, 44, (200, 160, 80)), ('ui/guild/btn_approval_agree_n.png', 60, 40, (80, 160, 90)),
    ('ui/guild/btn_approval_igonre_n.png', 60, 40, (160, 80, 70)),
] + [('ui/guild/%s_%s.png' % (name, state), 150, 56, fill)
     for name in ('btn_altar_onekey', 'btn_blessing', 'btn_receive', 'btn_altar_poll1', 'btn_altar_poll2',
                  'btn_altar_poll3', 'btn_altar_rank', 'btn_altar_member', 'btn_altar_confirm')
     for state, fill in (('n', (200, 150, 40)), ('p', (160, 120, 30)))] + [
    ('ui/guild/altar/icon%d.png' % number, 80, 80, (40 + number * 20, 120, 220 - number * 15)) for number in range(1, 11)]
GUILD_FACILITY_DIGITS = [('ui/chars/lv_number.png', 20, 24), ('ui/chars/altar_level_txt.png', 15, 20)]


def write_guild_facilities():
    write_images(GUILD_FACILITIES)
    write_digits(GUILD_FACILITY_DIGITS)


# The guild's donation, building upgrade and skills windows, which the demo's guild tour opens.
GUILD_TOUR = [
    ('ui/guild/donate_title.png', 180, 44, (200, 160, 80)), ('ui/guild/donate_left_bg.png', 470, 470, (50, 42, 36)),
    ('ui/guild/donate_right_bg.png', 420, 470, (45, 38, 34)), ('ui/guild/donate_cell_bg.png', 455, 56, (70, 58, 48)),
    ('ui/guild/donate_cell_bg_select.png', 455, 56, (110, 90, 60)), ('ui/guild/donate_glod.png', 80, 24, (230, 200, 120)),
    ('ui/guild/diamond_glod.png', 80, 24, (120, 200, 230)), ('ui/guild/donate_box.png', 150, 34, (35, 30, 28)),
    ('ui/guild/level_title.png', 180, 44, (200, 160, 80)), ('ui/guild/slot_selected.png', 96, 96, (250, 230, 120)),
    ('ui/guild/slot_weapon.png', 80, 80, (90, 75, 60)), ('ui/common/spell_slot_bg.png', 80, 80, (60, 50, 45)),
    ('ui/guild/spell_left_bg.png', 420, 470, (50, 42, 36)), ('ui/guild/spell_right_bg.png', 420, 470, (45, 38, 34)),
    ('ui/guild/spell_learn_cell_bg.png', 400, 70, (70, 58, 48)),
    ('ui/guild/spell_learn_title_bg.png', 400, 40, (90, 70, 50)),
    ('ui/guild/spell_donate_score_txt.png', 90, 24, (230, 200, 120)),
] + [('ui/guild/%s.png' % name, 90, 24, (230, 200, 120)) for name in (
    'upgrade_txt', 'upgrade_txt_level', 'upgrade_txt_mall', 'upgrade_txt_altar', 'upgrade_txt_spell',
    'upgrade_txt_warehouse')]
GUILD_TOUR_DIGITS = [('ui/chars/donate_txt.png', 20, 27)]
# The mall's pictures, read as frames of the guild sheet the guild's entry loads: a tile takes its
# background's size, so without them the goods grid folds onto one spot.
MALL_FRAMES = ('ui/guild/mall_title.png', 'ui/guild/lv.png', 'ui/guild/rank_bg.png', 'ui/guild/bottom_bg.png',
               'ui/guild/mall_donate_lbl.png', 'ui/guild/mall_donate_txt.png', 'ui/guild/rank_item_y.png',
               'ui/guild/rank_item_n.png', 'ui/guild/buy_title.png', 'ui/common/buy_panel_bg.png')
GUILD_TOUR_FRAMES = [('ui/common/tipwindow', 600, 460, (50, 45, 40))] + [
    (name[:-4], w, h, fill) for name, w, h, fill in GUILD_FACILITIES if name in MALL_FRAMES]


def write_guild_tour():
    write_images(GUILD_TOUR)
    write_digits(GUILD_TOUR_DIGITS)
    write_sheet(os.path.join(OUT, 'ui'), 'guild.1', GUILD_TOUR_FRAMES, '%s.png')


# The magic egg's sheet (module 42): (frame under ui/magicalegg/, width, height, colour).
MAGICALEGG_1 = [
    ('bg', 60, 60, (60, 45, 70)), ('egg_bg', 420, 300, (80, 60, 100)),
    ('egg', 150, 190, (240, 210, 120)), ('bar', 320, 36, (50, 40, 35)), ('btn_enable_bg', 150, 50, (120, 80, 40)),
    ('btn_enable_n', 150, 50, (200, 150, 40)), ('btn_enable_p', 150, 50, (160, 120, 30)),
    ('reward_txt_n', 50, 120, (90, 160, 90)), ('reward_txt_p', 50, 120, (70, 130, 70)), ('new', 40, 24, (230, 60, 60)),
    ('bottom_bg', 820, 70, (50, 40, 35)), ('item_txt', 160, 30, (230, 200, 120)),
    ('reward_txt', 160, 30, (230, 200, 120))]
# The egg's buttons are drawn over their price plates, whose texts must show through.
HOLLOW.update({'btn_enable_n', 'btn_enable_p'})


# The events, egg, sign-in and helper windows' pictures, read as image files.
EVENTS_PICTURES = [
    ('ui/magicalegg/title.png', 200, 50, (200, 160, 80)), ('ui/magicalegg/item_title.png', 200, 50, (200, 160, 80)),
    ('ui/magicalegg/house_title.png', 200, 50, (200, 160, 80)), ('ui/subject/title.png', 200, 50, (200, 160, 80)),
    ('ui/subject/panel_bg.png', 820, 524, (50, 42, 36)), ('ui/subject/reward_title.png', 180, 34, (200, 166, 130)),
    ('ui/subject/subject_title_bg.png', 500, 40, (90, 70, 50)), ('ui/subject/txt_subject_time.png', 90, 24, (230, 200, 120)),
    ('ui/subject/vcode_win.png', 512, 522, (55, 45, 40)), ('ui/subject/vcode_bg.png', 320, 50, (35, 30, 28)),
    ('ui/subject/btn_vcode_n.png', 140, 50, (200, 150, 40)), ('ui/subject/btn_vcode_p.png', 140, 50, (160, 120, 30)),
    ('ui/sign/title.png', 200, 50, (200, 160, 80)), ('ui/sign/title_bar_bg.png', 820, 44, (90, 70, 50)),
    ('ui/sign/days_icon.png', 40, 40, (240, 200, 40)), ('ui/sign/got_icon.png', 60, 40, (90, 200, 90)),
    ('ui/help/bg.png', 600, 420, (55, 45, 40)), ('ui/help/btn_confirm_n.png', 140, 50, (200, 150, 40)),
    ('ui/help/btn_confirm_p.png', 140, 50, (160, 120, 30)), ('ui/help/helper/bg.png', 860, 560, (50, 42, 36)),
    ('ui/help/helper/title.png', 200, 50, (200, 160, 80)), ('ui/help/helper/btn_bg.png', 820, 120, (70, 58, 48)),
    ('ui/help/helper/icon_panel.png', 100, 100, (90, 80, 60)), ('ui/help/settings/window.png', 600, 440, (55, 45, 40)),
    ('ui/help/settings/title.png', 200, 50, (200, 160, 80)), ('ui/help/tutorial/title.png', 200, 50, (200, 160, 80)),
    ('ui/help/tutorial/btn_title_n.png', 180, 50, (120, 90, 60)),
    ('ui/help/tutorial/btn_title_p.png', 180, 50, (170, 130, 70)), ('ui/help/tutorial/dot.png', 12, 12, (230, 200, 120))]

# The events (36), sign-in (35) and helper (15) sheets: the same pictures as frames, with the
# common frames those windows take from their own sheets. Sizes not listed above: (w, h, colour).
EVENTS_FRAMES = {
    'ui/common/window_2.png': (860, 600, (55, 45, 40)), 'ui/common/window_bg.png': (620, 470, (45, 38, 34)),
    'ui/common/slot_bg.png': (90, 90, (50, 45, 60)), 'ui/common/rank_item_bg.png': (600, 60, (70, 58, 48)),
    'ui/subject/btn_subject_n.png': (240, 60, (90, 70, 50)), 'ui/subject/btn_subject_p.png': (240, 60, (130, 100, 60)),
    'ui/subject/btn_opened_n.png': (40, 40, (90, 200, 90)), 'ui/subject/btn_opened_p.png': (40, 40, (60, 240, 60)),
    'ui/subject/btn_opening.png': (40, 40, (200, 200, 200)),
    'ui/subject/txt_subject_condition.png': (90, 24, (230, 200, 120)),
    'ui/subject/txt_subject_progress.png': (90, 24, (230, 200, 120)),
    'ui/help/stamp_n.png': (100, 100, (200, 80, 60)), 'ui/help/stamp_p.png': (100, 100, (160, 60, 40)),
    'ui/help/helper/txt_content.png': (90, 24, (230, 200, 120)), 'ui/help/helper/txt_other.png': (90, 24, (230, 200, 120)),
    'ui/help/helper/txt_resouce.png': (90, 24, (230, 200, 120))}
EVENTS_FRAMES.update({
    name: (w, h, fill) for name, w, h, fill in EVENTS_PICTURES if not name.startswith('ui/magicalegg')})
for _icon in ('bug', 'bulletin', 'ucenter'):
    EVENTS_FRAMES['ui/help/settings/icon_%s_n.png' % _icon] = (90, 90, (80, 130, 220))
    EVENTS_FRAMES['ui/help/settings/icon_%s_p.png' % _icon] = (90, 90, (60, 100, 180))
    EVENTS_FRAMES['ui/help/settings/txt_%s.png' % _icon] = (90, 24, (230, 200, 120))
for _music in ('bg', 'effect'):
    EVENTS_FRAMES['ui/help/settings/txt_%s_music.png' % _music] = (120, 24, (230, 200, 120))
# The help pages' texts, one per help type, on the help sheet.
for _page in range(5, 18):
    EVENTS_FRAMES['ui/help/text_%d.png' % _page] = (520, 230, (70, 60, 52))
# The tutorial window's topic titles, read as frames of the help sheet.
for _topic in range(1, 5):
    EVENTS_FRAMES['ui/help/tutorial/title%d.png' % _topic] = (200, 40, (120, 100, 70))
EVENTS_SHEETS = [('subject.1', 'ui/subject/'), ('sign.1', 'ui/sign/'), ('help.1', 'ui/help/')]


def write_magicalegg():
    write_sheet(os.path.join(OUT, 'ui'), 'magicalegg.1', MAGICALEGG_1, 'ui/magicalegg/%s.png')
    write_images(EVENTS_PICTURES)
    for stem, prefix in EVENTS_SHEETS:
        frames = [(name[:-4], w, h, fill) for name, (w, h, fill) in EVENTS_FRAMES.items()
                  if name.startswith(prefix) or name.startswith('ui/common/')]
        write_sheet(os.path.join(OUT, 'ui'), stem, frames, '%s.png')


# The VIP popups: the weekly gift picture of the reminder.
VIP_POPUP_PICTURES = [('ui/common/vip_week_n.png', 80, 80, (230, 170, 30))]


# The market and VIP windows: titles and backgrounds as pictures, buttons and cells in their sheets.
GOLDEN, DIM, PANEL = (230, 190, 90), (180, 140, 60), (70, 55, 40)
SHOP_FRAMES = {
    'ui/market/title.png': (300, 60, GOLDEN), 'ui/market/bottom.png': (880, 60, PANEL),
    'ui/market/buy_title.png': (240, 50, GOLDEN), 'ui/market/charge_n.png': (120, 50, (60, 150, 90)),
    'ui/market/charge_p.png': (120, 50, (40, 120, 70)), 'ui/market/goods_bg.png': (270, 130, PANEL),
    'ui/market/hot.png': (50, 30, (220, 60, 40)), 'ui/market/new.png': (50, 30, (60, 180, 80)),
    'ui/market/metal_bg.png': (500, 260, PANEL), 'ui/market/soul_bg.png': (500, 260, (60, 50, 80)),
    'ui/market/metal_n.png': (160, 60, GOLDEN), 'ui/market/metal_p.png': (160, 60, DIM),
    'ui/market/soul_n.png': (160, 60, (150, 110, 220)), 'ui/market/soul_p.png': (160, 60, (120, 90, 180)),
    'ui/market/metal_soul_bottom.png': (560, 80, PANEL), 'ui/market/metal_soul_window.png': (600, 420, (50, 40, 30)),
    'ui/market/metal_title.png': (240, 50, GOLDEN), 'ui/market/soul_title.png': (240, 50, (150, 110, 220)),
    'ui/vip/vip_title.png': (300, 60, GOLDEN), 'ui/vip/turn_title.png': (300, 60, GOLDEN),
    'ui/vip/week_title.png': (300, 60, GOLDEN), 'ui/vip/week_title_txt.png': (200, 30, GOLDEN),
    'ui/vip/vip_head_bg.png': (300, 150, PANEL), 'ui/vip/vip_top_bg.png': (880, 60, PANEL),
    'ui/vip/vip_bottom_bg.png': (880, 80, PANEL), 'ui/vip/vip_txt.png': (80, 30, GOLDEN),
    'ui/vip/vip_btn_open_n.png': (160, 60, GOLDEN), 'ui/vip/vip_btn_open_p.png': (160, 60, DIM),
    'ui/vip/vip_btn_frient_n.png': (160, 60, (80, 130, 220)), 'ui/vip/vip_btn_frient_p.png': (160, 60, (60, 100, 180)),
    'ui/vip/vip_week_n.png': (80, 80, GOLDEN), 'ui/vip/vip_week_p.png': (80, 80, DIM),
    'ui/vip/vip_discount_tip.png': (60, 40, (220, 60, 40)), 'ui/vip/vip_item_bg_n.png': (260, 100, PANEL),
    'ui/vip/vip_item_bg_p.png': (260, 100, (110, 85, 50)), 'ui/vip/vip_item_icon.png': (60, 60, GOLDEN),
    'ui/vip/vip_level_cell_bg_n.png': (100, 40, PANEL), 'ui/vip/vip_level_cell_bg_p.png': (100, 40, (110, 85, 50)),
    'ui/vip/vip_open_add_n.png': (40, 40, GOLDEN), 'ui/vip/vip_open_add_p.png': (40, 40, DIM),
    'ui/vip/altar_select.png': (100, 100, (250, 230, 120)), 'ui/vip/turn_btn_onekey_n.png': (160, 60, GOLDEN),
    'ui/vip/turn_btn_onekey_p.png': (160, 60, DIM), 'ui/vip/turn_btn_open_n.png': (160, 60, GOLDEN),
    'ui/vip/turn_btn_open_p.png': (160, 60, DIM), 'ui/vip/turn_input_bg.png': (120, 36, PANEL),
    'ui/vip/turn_item_bg.png': (96, 96, PANEL), 'ui/vip/turn_prize_icon_bg.png': (80, 80, PANEL),
    'ui/vip/turn_txt_cckq.png': (120, 30, GOLDEN), 'ui/vip/turn_txt_dqny.png': (120, 30, GOLDEN),
    'ui/vip/turn_txt_gxhd.png': (120, 30, GOLDEN), 'ui/vip/turn_txt_gxhd_bg.png': (700, 110, PANEL),
    'ui/vip/turn_txt_kqjh.png': (120, 30, GOLDEN), 'ui/vip/week_bg.png': (700, 400, (50, 40, 30)),
    'ui/vip/week_btn_get_n.png': (160, 60, GOLDEN), 'ui/vip/week_btn_get_p.png': (160, 60, DIM),
    'ui/vip/week_curr_txt.png': (120, 30, GOLDEN), 'ui/vip/week_get_time.png': (120, 30, GOLDEN),
    'ui/vip/week_item_bg.png': (96, 96, PANEL)}
# The buy dialog's frame and panel, read as frames of the market sheet.
SHOP_FRAMES_COMMON = {'ui/common/tipwindow.png': (600, 460, (50, 45, 40)),
                      'ui/common/buy_panel_bg.png': (520, 200, (40, 35, 30))}
SHOP_SHEETS = [('market.1', 'ui/market/'), ('vip.1', 'ui/vip/')]
# The VIP cards' icons, read as frames of the VIP sheet.
VIP_CARD_ICONS = [(3, (240, 200, 60)), (4, (240, 180, 40)), (5, (240, 160, 20))]


def write_shop():
    write_images([(name, w, h, fill) for name, (w, h, fill) in SHOP_FRAMES.items()])
    for stem, prefix in SHOP_SHEETS:
        frames = [(name[:-4], w, h, fill) for name, (w, h, fill) in SHOP_FRAMES.items() if name.startswith(prefix)]
        if stem == 'market.1':
            frames += [(name[:-4], w, h, fill) for name, (w, h, fill) in SHOP_FRAMES_COMMON.items()]
        if stem == 'vip.1':
            frames += [('items/icon20101%02d' % card, 64, 64, fill) for card, fill in VIP_CARD_ICONS]
        write_sheet(os.path.join(OUT, 'ui'), stem, frames, '%s.png')
# The story (25) and maze (32) sheets: (frame, width, height, colour), each picture also as an image file.
_TXT = (100, 24, (230, 200, 120))
_BTN_N, _BTN_P = (140, 50, (200, 150, 40)), (140, 50, (160, 120, 30))
STORY_FRAMES = {
    'stage_icon': (80, 80, (170, 120, 70)), 'ui/story/bg.png': (900, 420, (70, 90, 60)),
    'ui/story/title.png': (200, 50, (200, 160, 80)), 'ui/story/box.png': (60, 60, (220, 170, 40)),
    'ui/story/box_picked.png': (60, 60, (120, 110, 90)), 'ui/story/chapter_txt.png': _TXT,
    'ui/story/fire.png': (30, 30, (230, 90, 40)), 'ui/story/grade_bg.png': (60, 24, (60, 50, 40)),
    'ui/story/hero_grade_bg.png': (60, 24, (90, 40, 40)), 'ui/story/name_bg.png': (120, 30, (60, 50, 40)),
    'ui/story/hero_name_bg.png': (120, 30, (90, 40, 40)), 'ui/story/active_bg.png': (260, 160, (70, 58, 48)),
    'ui/story/storydrop/attack_n.png': _BTN_N, 'ui/story/storydrop/attack_p.png': _BTN_P,
    'ui/story/storydrop/sweep_n.png': _BTN_N, 'ui/story/storydrop/sweep_p.png': _BTN_P,
    'ui/story/storydrop/drop.png': (60, 60, (90, 80, 60)), 'ui/story/storydrop/reward_bg.png': (400, 120, (50, 42, 36)),
    'ui/story/storysweep/bg.png': (600, 420, (55, 45, 40)), 'ui/story/storysweep/window_bg.png': (560, 400, (50, 42, 36)),
    'ui/story/storysweep/left_bg.png': (260, 300, (45, 38, 34)), 'ui/story/storysweep/icon_bg.png': (90, 90, (50, 45, 60)),
    'ui/story/storysweep/title.png': (200, 50, (200, 160, 80))}
for _txt in ('count', 'count_select', 'exp', 'left_time', 'need_energy', 'need_gold', 'need_time', 'tip'):
    STORY_FRAMES['ui/story/storysweep/txt_%s.png' % _txt] = _TXT
MAZE_FRAMES = {
    'ui/maze/bg.png': (860, 500, (50, 42, 36)), 'ui/maze/title.png': (200, 50, (200, 160, 80)),
    'ui/maze/market_title.png': (200, 50, (200, 160, 80)), 'ui/maze/sweep_title.png': (200, 50, (200, 160, 80)),
    'ui/maze/rank_title.png': (200, 50, (200, 160, 80)), 'ui/maze/rank_title_bg.png': (560, 40, (90, 70, 50)),
    'ui/maze/rank_window.png': (600, 440, (55, 45, 40)), 'ui/maze/rank_item_n.png': (560, 40, (70, 58, 48)),
    'ui/maze/rank_item_y.png': (560, 40, (90, 120, 60)), 'ui/maze/maze_level1_bg.png': (380, 300, (60, 70, 90)),
    'ui/maze/maze_level2_bg.png': (380, 300, (90, 60, 70)), 'ui/maze/sweep_left_bg.png': (260, 300, (45, 38, 34)),
    'ui/maze/btn_show_items.png': (60, 60, (90, 80, 60)), 'ui/maze/market_txt_coin.png': _TXT,
    'ui/maze/my_ranking.png': _TXT, 'ui/maze/my_record.png': _TXT}
for _btn in ('shop', 'start', 'sweep'):
    MAZE_FRAMES['ui/maze/btn_%s_n.png' % _btn] = _BTN_N
    MAZE_FRAMES['ui/maze/btn_%s_p.png' % _btn] = _BTN_P
for _txt in ('current_step', 'exp', 'left_time', 'need_gold', 'need_time', 'step', 'step_select', 'tip',
             'today_remain', 'total_exp'):
    MAZE_FRAMES['ui/maze/txt_%s.png' % _txt] = _TXT
# The maze's tier pictures by step and skin, and the story's chapter titles and stage path.
for _step in range(5, 105, 5):
    MAZE_FRAMES['ui/maze/lvl%d_n.png' % _step] = (120, 90, (80, 100, 130))
    MAZE_FRAMES['ui/maze/lvl%d_d.png' % _step] = (120, 90, (70, 70, 70))
MAZE_FRAMES['ui/maze/lvl_title_n.png'] = (140, 30, (200, 160, 80))
MAZE_FRAMES['ui/maze/lvl_title_d.png'] = (140, 30, (110, 100, 90))
for _chapter in range(1, 10):
    STORY_FRAMES['chapter_title%d' % _chapter] = (200, 40, (200, 160, 80))
STORY_FRAMES['stage_line'] = (40, 8, (150, 120, 80))
# The stages' grade marks and the activity window's icons.
for _grade, _fill in zip('DCBAS', ((120, 120, 120), (90, 200, 90), (90, 160, 220), (200, 90, 220), (240, 200, 60))):
    STORY_FRAMES['ui/story/%s.png' % _grade] = (40, 40, _fill)
for _icon in range(1, 4):
    STORY_FRAMES['ui/story/active/active_icon%d.png' % _icon] = (120, 120, (90 + 30 * _icon, 120, 90))
CAMPAIGN_SHEETS = [('story.1', STORY_FRAMES), ('maze.1', MAZE_FRAMES)]
# The shop's back button and the sweep wheels' arrows, read as image files.
CAMPAIGN_COMMON = [('ui/common/back_up_n.png', 120, 50, (120, 90, 60)), ('ui/common/back_up_s.png', 120, 50, (170, 130, 70)),
                   ('ui/common/btn_add_n.png', 40, 40, (90, 160, 90)), ('ui/common/btn_add_p.png', 40, 40, (70, 130, 70))]


def write_campaigns():
    for stem, frames in CAMPAIGN_SHEETS:
        write_sheet(os.path.join(OUT, 'ui'), stem, [(name, w, h, fill) for name, (w, h, fill) in frames.items()], '%s')
    write_images([(name, w, h, fill) for _stem, frames in CAMPAIGN_SHEETS for name, (w, h, fill) in frames.items()
                  if name.endswith('.png')] + CAMPAIGN_COMMON)


# What the main menu, the wallet and the item slots still asked for in the demo: menu buttons,
# currency and VIP icons, item icons of the sample tables, titles and window backgrounds.
MENU_BUTTONS = ['bag', 'charge', 'force', 'friend', 'function', 'gift', 'gold', 'guild', 'helper', 'hero',
                'horoscope', 'quest', 'sign', 'soul', 'spell', 'story', 'subject', 'tutorial', 'update_reward',
                'workshop']
LEFTOVER_PICTURES = [
    ('scene/main/menu/btn_%s_%s.png' % (name, state), 80, 80, (150, 120, 80) if state == 'n' else (110, 90, 60))
    for name in MENU_BUTTONS for state in 'np'] + [
    ('scene/main/menu/firstcharge_btn_n.png', 80, 80, (220, 150, 40)),
    ('scene/main/menu/firstcharge_btn_p.png', 80, 80, (170, 110, 30)),
    ('ui/common/icon_diamond_n.png', 30, 30, (80, 200, 240)), ('ui/common/icon_diamond_bind_n.png', 30, 30, (80, 160, 200)),
    ('ui/common/icon_cion_n.png', 30, 30, (230, 200, 60)), ('ui/common/exp_icon.png', 30, 30, (120, 220, 120)),
    ('ui/common/vip_coin.png', 30, 30, (240, 180, 60)), ('ui/common/vip_icon_p.png', 60, 40, (200, 150, 40)),
    ('ui/common/avatar_1_1.png', 90, 90, (170, 140, 110)), ('ui/army/icon_spell_2.png', 64, 64, (90, 120, 200)),
    ('ui/spell/icon/0.png', 64, 64, (60, 60, 70)), ('ui/story/B.png', 40, 40, (90, 160, 220)),
    ('ui/upgrade/gift/window.png', 800, 500, (70, 60, 50)),
    ('ui/upgrade/levelup/bg.png', 600, 400, (60, 50, 70)), ('ui/upgrade/levelup/btn_know_n.png', 160, 60, (190, 150, 70)),
    ('ui/upgrade/levelup/btn_know_p.png', 160, 60, (150, 110, 50)), ('ui/upgrade/levelup/text1.png', 240, 50, (230, 200, 90)),
    ('ui/upgrade/levelup/text2.png', 240, 50, (200, 230, 120))] + [
    ('ui/help/tutorial/title%d.png' % n, 200, 40, (120, 100, 70)) for n in range(1, 5)] + [
    ('ui/story/active/active_icon%d.png' % n, 120, 120, (90 + 30 * n, 120, 90)) for n in range(1, 4)] + [
    ('items/%s.png' % name, 64, 64, fill) for name, fill in [
        ('box01', (170, 120, 60)), ('card01', (200, 200, 120)), ('card02', (120, 200, 200)), ('card03', (200, 120, 200)),
        ('card04', (200, 160, 90)), ('gem_ruby2', (220, 40, 60)), ('icon2010103', (240, 200, 60)),
        ('icon2010104', (240, 180, 40)), ('icon2010105', (240, 160, 20)), ('token100', (180, 140, 60)),
        ('token101', (160, 160, 170)), ('token102', (200, 120, 60)), ('token103', (120, 170, 200)),
        ('token104', (150, 200, 120)), ('key01', (210, 180, 70))]]
LEFTOVER_DIGITS = [('ui/chars/main_time_chars.png', 13, 16), ('ui/chars/sign_days_num.png', 14, 20)]


def write_leftovers():
    write_images(LEFTOVER_PICTURES)
    write_digits(LEFTOVER_DIGITS)


# The tutorial's guides: the new-function card's sheet, the guide bubble's portrait, and the rings,
# arrow, build-up, sparkle and arrival animations that the masks and cards play.
GUIDE_SHEET = [('bg', 520, 300, (60, 50, 40)), ('bg2', 480, 260, (90, 75, 55)), ('icon_bg', 120, 120, (150, 120, 70)),
               ('title', 260, 60, (200, 160, 60)), ('corner', 24, 24, (240, 220, 120))]
GUIDE_ANIMATIONS = [('around%d' % n, 120, 120, (255, 220, 80 + 40 * n), 'ball') for n in range(5)] + [
    ('arrow', 60, 80, (255, 200, 40), 'ball'), ('building', 200, 160, (255, 240, 200), 'ball'),
    ('sbtw', 40, 40, (255, 255, 160), 'ball'), ('appear', 120, 120, (255, 250, 220), 'ball')]


def write_guides():
    folder = os.path.join(OUT, 'ui')
    os.makedirs(folder, exist_ok=True)
    drama = os.path.join(folder, 'drama')
    os.makedirs(drama, exist_ok=True)
    write_sheet(drama, '1010_half', [('1010_half', 240, 320, (180, 150, 120))], 'ui/drama/%s.png')
    for name, w, h, colour, shape in GUIDE_ANIMATIONS:
        write_animations('effect/guide', name, ['effect/guide/' + name], w, h, motion_pixel(w, h, colour, shape, 2), 2)


# The tutorial walk's skill popup: the three professions' first skills and the slot they sit in.
NOVICE_WALK_PICTURES = [('ui/spell/icon/%d.png' % spell, 64, 64, fill) for spell, fill in
                        [(1081, (200, 80, 60)), (2081, (80, 180, 90)), (3081, (90, 110, 220))]] + [
    ('ui/common/slot_bg.png', 90, 90, (50, 45, 60))]

# The guide tour's horoscope windows: the title, without which the window does not open, the
# divination sources, star bag button and slots, whose empty images left no hole to tap; the main
# module's sheet with the helper hub's gold and soul buttons, which it takes as frames.
GUIDE_REVEAL_PICTURES = [('ui/horoscope/title_txt.png', 200, 40, (210, 180, 90))] + [
    ('ui/horoscope/star_%d.png' % n, 110, 110, (120 + 25 * n, 110, 200 - 20 * n)) for n in range(1, 6)] + [
    ('ui/horoscope/%s.png' % name, w, h, fill) for name, w, h, fill in [
        ('star_bg', 820, 300, (40, 40, 70)), ('star_fortune_btn_n', 150, 60, (150, 120, 200)),
        ('star_fortune_btn_p', 150, 60, (110, 90, 160)), ('item_bg', 80, 80, (70, 60, 90)),
        ('star_lock', 60, 60, (90, 90, 90)), ('star_bag_lock', 60, 60, (80, 80, 80)),
        ('fortune_bg', 760, 420, (45, 40, 65)), ('fortune_title', 200, 40, (210, 180, 90)),
        ('fortune_tip', 300, 60, (80, 70, 100)), ('arrow_icon', 40, 40, (230, 200, 80)),
        ('compose_btn_n', 150, 60, (150, 120, 200)), ('compose_btn_p', 150, 60, (110, 90, 160))]]
GUIDE_REVEAL_MAIN_SHEET = [('btn_%s_%s' % (name, state), 80, 80, (150, 120, 80) if state == 'n' else (110, 90, 60))
                           for name in ['gold', 'soul'] for state in 'np']


def write_guide_reveals():
    write_images(GUIDE_REVEAL_PICTURES)


# The guide tour's windows: the quest window's title and frames, the workshop's title and buttons,
# the sweep window's run count digits.
GUIDE_TOUR_PICTURES = [
    ('ui/quest/title.png', 200, 50, (200, 160, 80)), ('ui/quest/left.png', 250, 430, (60, 50, 40)),
    ('ui/quest/content.png', 620, 430, (70, 58, 45)), ('ui/quest/name_bg.png', 230, 50, (120, 100, 60)),
    ('ui/workshop/title_label.png', 200, 50, (200, 160, 80))] + [
    ('ui/workshop/strengthen/strengthen_qh_btn_%s.png' % state, 150, 60, fill)
    for state, fill in [('n', (200, 150, 60)), ('s', (160, 110, 40)), ('d', (110, 100, 90))]] + [
    ('ui/workshop/change/change_select_bg_%s.png' % state, 150, 60, fill)
    for state, fill in [('n', (90, 80, 60)), ('s', (150, 120, 60)), ('d', (70, 65, 60))]] + [
    ('ui/workshop/product/back_up_%s.png' % state, 120, 50, fill) for state, fill in [('n', (160, 130, 70)), ('s', (120, 95, 50))]] + [
    ('items/%s.png' % name, 64, 64, fill) for name, fill in [
        ('gem_2_1', (220, 60, 80)), ('gem_2_2', (240, 90, 110)), ('holystone', (200, 200, 230)), ('axe01', (170, 170, 180))]]
GUIDE_TOUR_DIGITS = [('ui/chars/sweep_count.png', 16, 20)]


# The digit strips of the recharge, level gift, level-up, story settlement, bounty quest and VIP
# windows, at the cell sizes the windows give.
WINDOW_DIGITS = [('ui/chars/charge_diamond_num.png', 17, 25), ('ui/chars/gift_level_num.png', 16, 24),
                 ('ui/chars/level_up_num.png', 60, 61), ('ui/chars/map_exp_nums.png', 18, 20),
                 ('ui/chars/quest_times_num_list.png', 18, 23), ('ui/chars/week_level_number.png', 16, 18)]


# The bounty hall's free-refresh count is mostly a one, which as a lone segment reads as a bar:
# that strip draws its one with a flag and a foot.
FLAGGED_ONE_DIGITS = {'ui/chars/quest_times_num_list.png'}


def flagged_digit_pixel(x, y):
    digit, gx = divmod(x, GLYPH[0])
    if digit != 1:
        return digit_pixel(x, y)
    stem, flag, foot = 13 <= gx < 18 and 4 <= y < 38, 8 <= gx < 13 and 8 <= y < 12, 8 <= gx < 23 and 34 <= y < 38
    return (255, 230, 120, 255) if stem or flag or foot else (0, 0, 0, 0)


def write_window_digits():
    write_digits([row for row in WINDOW_DIGITS if row[0] not in FLAGGED_ONE_DIGITS])
    write_digits([row for row in WINDOW_DIGITS if row[0] in FLAGGED_ONE_DIGITS], flagged_digit_pixel)


# The recharge windows: the diamond cards in a 3 x 2 grid above the diamond bar, and the first
# recharge's showcase with its ten reward slots on a panel, sized so that each part lies inside its
# window. Written as files (the buttons read them whole) and as the charge module's sheet.
RECHARGE_PICTURES = [
    ('ui/charge/window.png', 820, 620, (55, 45, 40)), ('ui/charge/title.png', 200, 44, (200, 160, 80)),
    ('ui/charge/diamon_bg.png', 240, 40, (35, 30, 28)), ('ui/charge/txt_diamond.png', 40, 24, (120, 200, 240)),
    ('ui/charge/btn_n.png', 200, 56, (200, 150, 40)), ('ui/charge/btn_p.png', 200, 56, (160, 120, 30)),
    ('ui/charge/first/bg.png', 900, 620, (55, 45, 40)), ('ui/charge/first/text_bg.png', 640, 250, (40, 34, 30)),
    ('ui/charge/first/guilder.png', 170, 280, (170, 140, 110)), ('ui/charge/first/dialog.png', 220, 90, (240, 230, 200)),
    ('ui/charge/first/slot_bg.png', 96, 96, (70, 58, 48)),
    ('ui/charge/first/charge_btn_n.png', 200, 60, (220, 150, 40)),
    ('ui/charge/first/charge_btn_p.png', 200, 60, (170, 110, 30))] + [
    ('ui/charge/charge_item_%d.png' % diamonds, 210, 200, (60 + 30 * shade, 90, 150 - 15 * shade))
    for shade, diamonds in enumerate((5, 10, 30, 100, 500, 2000))]
# The guild story's inspire popup reads its background as a file of its own, loading no sheet.
INSPIRE_BACKGROUND = ('ui/common/textbox_bg.png', 500, 300, (60, 55, 50))


def write_recharge_and_inspire():
    write_images(RECHARGE_PICTURES)
    name, width, height, fill = INSPIRE_BACKGROUND
    write_image(os.path.join(OUT, name), width, height, fill)


# The pictures the demo's walks still missed, in the arena, prison, bounty hall, quest, tutorial,
# level gift and story map windows. Sized by the kind of picture their names say (titles, texts,
# buttons, icons, cells, panels); the windows' own panels by what they lay out.
DEMO_PICTURE_SIZES = {
    # the window's close button sits on its corner: the size of the common close button
    'ui/common/close_n.png': (60, 60, (200, 60, 60)), 'ui/common/close_p.png': (60, 60, (150, 40, 40)),
    'map/forest01.pvr.ccz': (1600, 1200, (60, 90, 50)), 'ui/arena/my_show_bg.png': (300, 420, (55, 45, 40)),
    'ui/arena/opponent_bg.png': (560, 420, (50, 42, 36)), 'ui/arena/player_bg.png': (540, 96, (70, 58, 48)),
    'ui/arena/rank/rank_bg.png': (820, 470, (50, 42, 36)), 'ui/arena/rank/rank_bottom_bg.png': (820, 60, (40, 34, 30)),
    'ui/arena/rank/rank_item_n.png': (250, 150, (70, 70, 70)), 'ui/arena/rank/rank_item_y.png': (250, 150, (90, 75, 50)),
    'ui/slave/slave_cage_bg.png': (860, 300, (50, 42, 36)), 'ui/slave/log_bg.png': (860, 160, (45, 38, 34)),
    'ui/slave/interact_top_bg.png': (600, 120, (55, 45, 40)), 'ui/slave/slave_head_bg.png': (110, 110, (70, 58, 48)),
    'ui/slave/capture_item_bg.png': (400, 110, (70, 58, 48)), 'ui/slave/help_cell_bg.png': (540, 60, (70, 58, 48)),
    'ui/slave/help_title_bg.png': (540, 40, (90, 70, 50)), 'ui/slave/exp_bg.png': (300, 40, (45, 38, 34)),
    # a bounty row spans its table and fits its 80-point pitch; the drop button is a small one with
    # its alarm beside it
    'ui/rewardquest/quest_bg.png': (880, 78, (90, 75, 50)), 'ui/rewardquest/drop_quest.png': (100, 30, (150, 70, 50)),
    'ui/rewardquest/alarm_icon.png': (24, 24, (230, 80, 60)), 'ui/rewardquest/paper_icon.png': (60, 60, (220, 200, 150)),
    'ui/quest/cell_bg.png': (230, 60, (70, 58, 48)), 'ui/quest/daily_title_bg.png': (600, 40, (90, 70, 50)),
    'ui/novice/description_bg.png': (600, 140, (40, 35, 30)), 'ui/novice/nickname/bg.png': (520, 360, (55, 45, 40)),
    'ui/novice/nickname/input_bg.png': (300, 50, (35, 30, 28)), 'ui/upgrade/gift/bg.png': (760, 420, (50, 42, 36)),
    'ui/upgrade/gift/item_bg.png': (700, 110, (70, 58, 48)), 'ui/upgrade/levelup/avatar_1_1.png': (90, 90, (170, 140, 110)),
    'ui/common/bottom_bg.png': (820, 60, (40, 34, 30)), 'ui/common/goods_item_bg.png': (340, 88, (70, 58, 48)),
    'ui/common/goods_item_bg_s.png': (340, 88, (110, 90, 60)), 'ui/common/item_select.png': (96, 96, (250, 230, 120)),
    'ui/common/long_num_bg.png': (160, 34, (35, 30, 28)), 'ui/common/vip_icon_list.png': (60, 40, (200, 150, 40)),
    'ui/weaknovice/press_point.png': (40, 40, (255, 240, 160)), 'scene/map/shadow.png': (90, 24, (20, 20, 20)),
    'scene/map/map_speak_bg.png': (260, 80, (240, 230, 200)), 'scene/map/maze_progress_bg.png': (300, 30, (40, 35, 30)),
    'scene/map/story/left_in_bg.png': (260, 400, (45, 38, 34)), 'scene/map/story/left_out_bg.png': (60, 400, (45, 38, 34)),
    'scene/map/story/exp_bg.png': (240, 30, (40, 35, 30)), 'scene/map/story/level_bg.png': (80, 40, (70, 58, 48)),
    'scene/map/failanalysis/bg.png': (600, 420, (55, 45, 40))}
DEMO_PICTURE_NAMES = [
    'scene/map/auto_move.png', 'scene/map/auto_move_point.png', 'scene/map/btn_show_items.png', 'scene/map/maze_icon.png',
    'scene/map/box_arrow.png', 'scene/map/btn_cancel_n.png', 'scene/map/btn_cancel_p.png', 'scene/map/btn_reborn_n.png',
    'scene/map/btn_reborn_p.png', 'scene/map/chuansong_disable.png', 'scene/map/failanalysis/tech_btn_n.png',
    'scene/map/failanalysis/tech_btn_p.png', 'scene/map/failanalysis/title.png'] + [
    'scene/map/story/%s.png' % name for name in (
        'A_D', 'A_x', 'B_x', 'S_x', 'VIP', 'attack_label', 'buff_label', 'die_times_label', 'evaluate_label',
        'exp_label', 'friend_label', 'get_exp_label', 'hurt_label', 'other_label', 'team_label')] + [
    'ui/arena/%s.png' % name for name in (
        '1st', '2st', '3st', 'cd_txt', 'challenge_n', 'challenge_p', 'get_time', 'player_name_bg', 'ranking',
        'ranking_reward', 'surplus', 'title', 'arena_log_icon', 'line', 'log_title', 'rank/back_btn_n',
        'rank/back_btn_p', 'rank/rank_title')] + [
    'ui/slave/%s.png' % name for name in (
        'slave_identity_txt', 'slave_title', 'today_max_exp', 'capture_count_txt', 'capture_title', 'cd_txt',
        'emptry_n', 'emptry_p', 'enable', 'guild_txt', 'identity_txt', 'interact_cd_txt', 'interact_cold_txt',
        'interact_fh_txt', 'interact_slave_title', 'level_20', 'level_35', 'level_45', 'level_enable', 'level_txt', 'lock', 'master_txt', 'nickname',
        'slave_btn_capture_r_n', 'slave_btn_capture_r_p', 'slave_btn_release_n', 'slave_btn_release_p',
        'slave_help_title', 'slave_txt', 'vip_get_txt', 'workexp', 'worktime')] + [
    'ui/slave/interact_btn_%s_%s.png' % (name, state) for name in ('clean', 'get', 'help', 'work') for state in 'np'] + [
    'ui/slave/%s_%s.png' % (name, state) for name in (
        'btn_xzgd', 'btn_smtz', 'btn_wjmb', 'btn_zjmc', 'btn_ffyj', 'btn_zhjj', 'btn_fmcj', 'btn_kjkr', 'btn_kysy',
        'btn_sqjj', 'btn_tsjd', 'btn_txxl') for state in 'np'] + [
    'ui/rewardquest/%s.png' % name for name in (
        'get_quest_times', 'refresh_remaind_time', 'title', 'rewards')] + [
    'ui/quest/%s.png' % name for name in ('draw_d', 'draw_n', 'draw_p', 'quest_icon')] + [
    'ui/horoscope/%s.png' % name for name in ('horoscope_btn_n', 'horoscope_btn_p', 'score_title', 'score_txt')] + [
    'ui/stamp/%s.png' % name for name in (
        'bone_stamp_bg', 'btn_soul_stamp_n', 'btn_soul_stamp_p', 'editbox_bg', 'progress_arrow', 'progress_bg',
        'soul_stamp', 'stamp_progress')] + [
    'ui/novice/nickname/confirm_btn_n.png', 'ui/novice/nickname/confirm_btn_p.png'] + [
    'ui/upgrade/gift/%s.png' % name for name in (
        'btn_take_n', 'btn_take_p', 'btn_take_next_n', 'btn_take_next_p', 'title', 'txt_leveled')] + [
    'ui/common/icon_honor_n.png', 'ui/common/icon_star_coin.png',
    'ui/guild/spell/icon6.png', 'ui/weaknovice/hand_normal.png', 'ui/weaknovice/hand_press.png']
_TITLE, _LABEL, _BUTTON = (200, 44, (200, 160, 80)), (100, 24, (230, 200, 120)), (150, 56, (200, 150, 40))


def placeholder(name):
    """A picture's size and colour by what its name says it is."""
    if name in DEMO_PICTURE_SIZES:
        return DEMO_PICTURE_SIZES[name]
    stem = os.path.basename(name)[:-4]
    if 'title' in stem:
        return _TITLE
    if stem.endswith(('_n', '_p', '_d')):
        w, h, fill = _BUTTON
        return w, h, fill if stem.endswith('_n') else tuple(c * 4 // 5 for c in fill)
    if 'txt' in stem or 'label' in stem or 'time' in stem or stem in ('nickname', 'workexp', 'surplus', 'ranking',
                                                                       'ranking_reward', 'rewards'):
        return _LABEL
    if stem.endswith('_bg') or stem == 'line':
        return (300, 40, (60, 50, 45))
    return (60, 60, (150, 130, 100))


# A caged player's half figure, by profession and gender.
DEMO_PICTURE_SIZES.update({'ui/slave/character/%s_half.png' % figure: (120, 160, (150, 120, 100)) for figure in (
    'warrior_man', 'warrior_woman', 'master_man', 'master_woman', 'archer_man', 'archer_worm')})
DEMO_PICTURES = [(name,) + placeholder(name) for name in DEMO_PICTURE_NAMES + sorted(DEMO_PICTURE_SIZES)]
# The story dialogue's portraits, each a sheet of its own frame.
DRAMA_PORTRAITS = ['1001_half', 'hero', 'npc_elder', 'warrior_man_half']


# The story map's figures: bodies and weapons with a stand and a run in each direction the map plays
# (the left ones mirror the right, but the farmers walk left on their own frames); the weapon's
# avatar and battle stand.
MAP_MOTIONS = ['stand_up', 'stand_down', 'stand_right', 'run_up', 'run_down', 'run_right', 'run_right_up',
               'run_right_down', 'run_left_up', 'run_left_down']
MAP_FIGURES = [
    ('body/js/warrior_m', (80, 100), (170, 60, 50), 'figure'), ('body/wolf', (110, 80), (120, 110, 100), 'beast'),
    ('body/wolfking', (150, 110), (90, 70, 60), 'beast'), ('body/sentry', (92, 132), (90, 140, 90), 'figure'),
    ('body/npc/cf01', (80, 100), (150, 120, 70), 'figure'), ('body/npc/cf02', (80, 100), (120, 140, 80), 'figure'),
    ('weapon/sword01/m', (80, 100), (210, 210, 220), 'blade'), ('weapon/warrior01/m', (80, 100), (200, 200, 210), 'blade')]
WEAPON_EXTRA = [('weapon/sword01/m', 'avatar', ['weapon/sword01/m/avatar']),
                ('weapon/sword01/m', 'game', ['weapon/sword01/m/game/%s' % m for m in MOTIONS])]
# Effects of the map, the guild, the city and the windows, each one animation of its own file.
LOOSE_EFFECTS = [
    ('dt/baoxiang', (80, 80), (230, 180, 60)), ('dt/chuan', (80, 80), (120, 200, 255)), ('dt/jiaozhan', (60, 60), (255, 90, 60)),
    ('dt/jingbao', (40, 60), (255, 60, 60)), ('dt/sb', (80, 80), (230, 230, 120)), ('dt/sr', (80, 80), (120, 230, 120)),
    ('dt/tj', (80, 80), (230, 160, 90)), ('dt/yanwu01', (160, 120), (200, 200, 200)),
    ('dt/yanwu02', (160, 120), (180, 180, 190)), ('dt/zm', (80, 80), (200, 120, 230)),
    ('gh/fire', (80, 100), (255, 120, 30)), ('gh/kuosan', (300, 300), (255, 230, 120)),
    ('gh/vs', (200, 120), (255, 200, 60)), ('gh/wupinkuang', (96, 96), (255, 240, 160)),
    ('gh/xiangshang', (96, 160), (200, 255, 200)), ('sword_drop', (80, 80), (220, 220, 240)),
    ('ty/fusu', (120, 120), (255, 255, 200)), ('ty/lb', (90, 90), (255, 220, 120)),
    ('ui/dianji', (80, 80), (255, 255, 220)), ('ui/hudie', (60, 40), (240, 160, 220)),
    ('ui/jzsj', (200, 200), (255, 220, 120)), ('ui/qdtx', (120, 120), (255, 240, 160)),
    ('ui/qianghua', (120, 120), (255, 180, 60)), ('ui/sjtx', (200, 200), (200, 240, 255)),
    ('ui/smfg', (120, 60), (255, 255, 255)), ('zx/jihuo', (120, 120), (160, 200, 255)),
    ('zx/star_lion', (120, 120), (255, 210, 90))]


def write_map_figures():
    for folder, (w, h), colour, shape in MAP_FIGURES:
        write_animations(folder, 'map', ['%s/map/%s' % (folder, m) for m in MAP_MOTIONS], w, h,
                         motion_pixel(w, h, colour, shape))
    for folder, stem, names in WEAPON_EXTRA:
        write_animations(folder, stem, names, 80, 100, motion_pixel(80, 100, (210, 210, 220), 'blade'))
    for name, (w, h), colour in LOOSE_EFFECTS:
        folder, stem = os.path.split('effect/' + name)
        write_animations(folder, stem, ['effect/' + name], w, h, motion_pixel(w, h, colour, 'ring', 2), 2)


# The modules' sheets that hold frames the windows take by name: (folder under image/, stem, base
# frames, prefix, extra pictures). Each holds its base frames, every picture written under its
# prefix (none if None) and the extra pictures.
MAIN_MENU_EXTRA = ['scene/main/menu/%s.png' % name for name in (
    'btn_force_n', 'btn_function_n', 'btn_function_p', 'btn_hero_n', 'btn_hero_p', 'btn_horoscope_n', 'btn_sign_n',
    'btn_sign_p', 'btn_spell_n', 'character_energy', 'character_energy_empty', 'chat_bg')]
# The drop windows, and the guild home and donation windows that a guide opens outside the guild,
# load the common sheets only.
COMMON_EXTRA = ['ui/story/storydrop/drop.png', 'ui/story/storydrop/reward_bg.png'] + [
    'ui/guild/%s.png' % name for name in (
        'building_bg', 'building_item_bg', 'guild_txt_gxd', 'guild_txt_ghz', 'guild_txt_ghck', 'guild_txt_ghsc',
        'guild_txt_ghjt', 'guild_txt_ghjn', 'donate_left_bg', 'donate_right_bg', 'donate_glod', 'donate_box',
        'diamond_glod')] + ['ui/guild/build/%s.png' % name for name in ('guild', 'warehouse', 'mall', 'altar', 'spell')]
MODULE_SHEETS = [
    ('ui', 'common.2', [('ui/common/' + name, w, h, fill) for name, w, h, fill in COMMON_2], 'ui/common/', COMMON_EXTRA),
    ('scene', 'main.1', [('scene/main/menu/' + name, w, h, fill) for name, w, h, fill in GUIDE_REVEAL_MAIN_SHEET],
     None, MAIN_MENU_EXTRA),
    ('ui', 'weaknovice.1', [('ui/weaknovice/' + name, w, h, fill) for name, w, h, fill in GUIDE_SHEET], 'ui/weaknovice/',
     [])] + [
    (folder, stem, [], prefix, []) for folder, stem, prefix in (
        ('ui', 'guild.2', 'ui/guild/'), ('ui', 'arena.1', 'ui/arena/'), ('ui', 'slave.1', 'ui/slave/'),
        ('ui', 'rewardquest.1', 'ui/rewardquest/'), ('ui', 'range.1', 'ui/range/'), ('ui', 'quest.1', 'ui/quest/'),
        ('ui', 'novice.1', 'ui/novice/'), ('ui', 'droplist.1', 'ui/droplist/'), ('ui', 'horoscope.1', 'ui/horoscope/'), ('ui', 'stamp.1', 'ui/stamp/'),
        ('ui', 'guildgame.1', 'ui/guildgame/'), ('scene', 'map.1', 'scene/map/'), ('scene', 'loading.1', 'scene/loading/'),
        ('scene', 'registerCharacter.1', 'scene/registerCharacter/'), ('ui', 'charge.1', 'ui/charge/'))]


# Wide enough that the largest module, the guild's, stays within the engine's 8192-point textures.
MODULE_SHEET_WIDTH = 2048


def module_frames(base, prefix, extra):
    """The base frames, the written pictures under the prefix and the extra ones a module sheet takes."""
    names = sorted(n for n in WRITTEN if prefix and n.startswith(prefix)) + extra
    return base + [(n[:-4],) + WRITTEN[n] for n in names if WRITTEN[n][0] <= MODULE_SHEET_WIDTH]


def write_demo_leftovers():
    write_images(DEMO_PICTURES)
    drama = os.path.join(OUT, 'ui', 'drama')
    for name in DRAMA_PORTRAITS:
        write_sheet(drama, name, [(name, 240, 320, (180, 150, 120))], 'ui/drama/%s.png')
    write_map_figures()
    for folder, stem, base, prefix, extra in MODULE_SHEETS:
        write_sheet(os.path.join(OUT, folder), stem, module_frames(base, prefix, extra), '%s.png', MODULE_SHEET_WIDTH)


def main():
    os.makedirs(OUT, exist_ok=True)
    write_start_up()
    write_images(CITY)
    write_digits(CITY_DIGITS)
    write_packs()
    write_ui()
    write_items()
    write_chars()
    write_bag_pictures()
    write_guild_pictures()
    write_figures()
    write_battle()
    write_army_bodies()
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
    write_battle_hud()
    write_boss_title()
    write_guild_battle()
    write_guild_story()
    write_guild_facilities()
    write_guild_tour()
    write_magicalegg()
    write_images(VIP_POPUP_PICTURES)
    write_shop()
    write_campaigns()
    write_leftovers()
    write_guides()
    write_images(NOVICE_WALK_PICTURES)
    write_images(GUIDE_TOUR_PICTURES)
    write_digits(GUIDE_TOUR_DIGITS)
    write_window_digits()
    write_recharge_and_inspire()
    write_guide_reveals()
    write_demo_leftovers()


if __name__ == '__main__':
    main()
