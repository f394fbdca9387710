#!/usr/bin/env python3
"""Writes the sample art of the city's windows under data/app/image/ui: the sheets of the cooldown
list (cdlist), building upgrades (upgrade), tax (impose), technology (tech) and asset packs
(updateresource), each a PNG with its frame list, and the digit strips their counters draw from.
Plain panels and marks in flat colours: enough to see the layout, not game art."""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "app", "image", "ui")

# Colours by role: (fill, border).
WINDOW = ((58, 40, 28), (170, 130, 70))
PANEL = ((88, 64, 44), (150, 112, 64))
BUTTON = ((46, 120, 52), (140, 220, 120))
PRESSED = ((30, 84, 36), (110, 180, 96))
DISABLED = ((90, 90, 90), (150, 150, 150))
BLUE = ((40, 80, 150), (120, 170, 240))
GOLD = ((220, 170, 30), (255, 230, 120))
RED = ((170, 40, 40), (240, 120, 120))
TEXT = ((120, 96, 60), (200, 170, 110))
ICON = ((70, 110, 150), (160, 200, 240))

SHEETS = {
    "cdlist.1": [("ui/cdlist/window_bg.png", 620, 420, WINDOW), ("ui/cdlist/title.png", 200, 44, TEXT),
                 ("ui/cdlist/vip_no.png", 320, 40, PANEL), ("ui/cdlist/vip_yes.png", 320, 40, GOLD),
                 ("ui/cdlist/open_vip_n.png", 160, 50, GOLD), ("ui/cdlist/open_vip_p.png", 160, 50, PRESSED)],
    "impose.1": [("ui/impose/window_bg.png", 560, 360, WINDOW), ("ui/impose/title.png", 200, 44, TEXT),
                 ("ui/impose/icon_impose.png", 150, 150, GOLD), ("ui/impose/panel.png", 300, 110, PANEL),
                 ("ui/impose/btn_impose_n.png", 150, 56, BUTTON), ("ui/impose/btn_impose_p.png", 150, 56, PRESSED),
                 ("ui/impose/btn_speedup_n.png", 150, 56, BLUE), ("ui/impose/btn_speedup_p.png", 150, 56, PRESSED),
                 ("ui/common/icon_gold_n.png", 24, 24, GOLD)],
    "upgrade.1": [("ui/upgrade/window_bg.png", 860, 580, WINDOW), ("ui/upgrade/title.png", 220, 44, TEXT),
                  ("ui/upgrade/top_bg.png", 800, 190, PANEL), ("ui/upgrade/building_bg.png", 180, 150, PANEL),
                  ("ui/upgrade/building_bg_frame.png", 180, 150, GOLD),
                  ("ui/upgrade/icon_council.png", 64, 64, ICON), ("ui/upgrade/icon_barrack.png", 64, 64, RED),
                  ("ui/upgrade/icon_institute.png", 64, 64, BLUE), ("ui/upgrade/icon_warehouse.png", 64, 64, GOLD),
                  ("ui/upgrade/bottom_bg.png", 800, 280, PANEL), ("ui/upgrade/building_name_bg.png", 260, 36, TEXT),
                  ("ui/upgrade/cut_line.png", 700, 4, TEXT), ("ui/upgrade/icon_sandglass.png", 28, 28, ICON),
                  ("ui/upgrade/txt_require_time.png", 90, 22, TEXT), ("ui/upgrade/txt_gold.png", 60, 22, TEXT),
                  ("ui/upgrade/txt_curr_output.png", 100, 22, TEXT), ("ui/upgrade/txt_curr_capacity.png", 100, 22, TEXT),
                  ("ui/upgrade/txt_next_output.png", 100, 22, TEXT), ("ui/upgrade/txt_next_capacity.png", 100, 22, TEXT),
                  ("ui/upgrade/btn_upgrade_n.png", 150, 56, BUTTON), ("ui/upgrade/btn_upgrade_p.png", 150, 56, PRESSED),
                  ("ui/upgrade/btn_upgrade_d.png", 150, 56, DISABLED), ("ui/upgrade/btn_speedup_n.png", 150, 56, BLUE),
                  ("ui/upgrade/btn_speedup_p.png", 150, 56, PRESSED), ("ui/common/icon_gold_n.png", 24, 24, GOLD)],
    "tech.1": [("ui/tech/title.png", 220, 44, TEXT), ("ui/tech/icon.png", 90, 90, BLUE),
               ("ui/tech/item_bg.png", 180, 100, PANEL), ("ui/tech/level_bg.png", 30, 18, WINDOW),
               ("ui/tech/bottom_bg.png", 760, 70, PANEL), ("ui/tech/btn_speedup_n.png", 130, 50, BLUE),
               ("ui/tech/btn_speedup_p.png", 130, 50, PRESSED), ("ui/tech/crystal.png", 32, 32, ICON),
               ("ui/tech/box/info_bg.png", 500, 170, PANEL), ("ui/common/tipframe.png", 560, 400, WINDOW),
               ("ui/common/slot_bg.png", 80, 80, WINDOW), ("ui/common/text_bg.png", 360, 40, PANEL),
               ("ui/common/icon_crystal_n.png", 28, 28, ICON)] +
              [("ui/tech/icon_%s_%s.png" % (stem, state), 64, 64, ICON if state == "n" else DISABLED)
               for stem in ("gold", "army_hp", "army_attack_physic", "army_attack_magic", "army_defend_physic",
                            "army_defend_magic", "role_attack_physic", "role_attack_magic", "role_defend_physic",
                            "role_defend_magic", "role_hp", "army_lead") for state in ("n", "0")],
    "updateresource.1": [("ui/common/window_4.png", 800, 560, WINDOW),
                         ("ui/updateresource/update_reward.png", 500, 60, GOLD),
                         ("ui/updateresource/text_bg.png", 760, 36, PANEL),
                         ("ui/updateresource/title.png", 740, 36, TEXT),
                         ("ui/updateresource/content_bg1.png", 707, 100, PANEL),
                         ("ui/updateresource/content_bg1selected.png", 707, 100, GOLD),
                         ("ui/updateresource/progress_bg.png", 160, 18, WINDOW),
                         ("ui/updateresource/progress.png", 160, 18, BUTTON),
                         ("ui/updateresource/download_complete.png", 90, 30, BUTTON),
                         ("ui/updateresource/download_txt.png", 90, 30, BLUE),
                         ("ui/updateresource/has_gain.png", 80, 40, RED)],
}

# The workshop's sheet.
SHEETS["workshop.1"] = [
    ("ui/workshop/title_label.png", 200, 44, TEXT), ("ui/workshop/item_panel_bg.png", 400, 380, PANEL),
    ("ui/workshop/strengthen/equip_icon.png", 20, 20, GOLD),
    ("ui/workshop/strengthen/strengthen_bg.png", 460, 460, PANEL),
    ("ui/workshop/strengthen/strengthen_item_bg.png", 90, 90, WINDOW),
    ("ui/workshop/strengthen/strengthen_stone_bg.png", 90, 90, WINDOW),
    ("ui/workshop/strengthen/strengthen_property_bg.png", 400, 110, WINDOW),
    ("ui/workshop/strengthen/strengthen_before_label_spr.png", 80, 22, TEXT),
    ("ui/workshop/strengthen/strengthen_after_label_spr.png", 80, 22, TEXT),
    ("ui/workshop/strengthen/strength_txt_max.png", 120, 30, GOLD),
    ("ui/workshop/strengthen/strengthen_qh_btn_n.png", 150, 56, BUTTON),
    ("ui/workshop/strengthen/strengthen_qh_btn_s.png", 150, 56, PRESSED),
    ("ui/workshop/strengthen/strengthen_qh_btn_d.png", 150, 56, DISABLED),
    ("ui/workshop/strengthen/streng_success.png", 160, 50, GOLD),
    ("ui/workshop/strengthen/streng_fail.png", 160, 50, RED),
    # The make tab spreads over the items list's half too: its menu list and material view are each
    # a panel as wide as the others (the list's table is 390 wide, its rows fill it up to the bar).
    ("ui/workshop/product/left_bg.png", 440, 460, PANEL), ("ui/workshop/product/right_bg.png", 440, 460, PANEL),
    ("ui/workshop/product/choose_title_bg.png", 400, 40, TEXT),
    ("ui/workshop/product/back_up_n.png", 40, 36, BLUE), ("ui/workshop/product/back_up_s.png", 40, 36, PRESSED),
    ("ui/workshop/product/choose_type_n.png", 340, 76, WINDOW),
    ("ui/workshop/product/choose_type_s.png", 340, 76, GOLD),
    ("ui/workshop/product/tip_bg.png", 26, 26, RED), ("ui/workshop/product/item_bg.png", 90, 90, WINDOW),
    ("ui/workshop/product/material_bg.png", 80, 80, WINDOW), ("ui/workshop/product/num_bg.png", 70, 20, TEXT),
    ("ui/workshop/product/product_btn_bg_n.png", 150, 56, BUTTON),
    ("ui/workshop/product/product_btn_bg_s.png", 150, 56, PRESSED),
    ("ui/workshop/product/product_cost_bg.png", 200, 30, WINDOW),
    ("ui/workshop/product/cost_label.png", 60, 22, TEXT),
    ("ui/workshop/inlay/bg.png", 440, 460, PANEL), ("ui/workshop/inlay/stone_bg.png", 80, 80, WINDOW),
    ("ui/workshop/inlay/stone_close.png", 60, 60, DISABLED),
    ("ui/workshop/reset/bg.png", 460, 460, PANEL), ("ui/workshop/reset/proporty_bg.png", 420, 270, WINDOW),
    ("ui/workshop/reset/cost_label.png", 60, 22, TEXT),
    ("ui/workshop/reset/reset_btn_n.png", 150, 56, BUTTON), ("ui/workshop/reset/reset_btn_s.png", 150, 56, PRESSED),
    ("ui/workshop/reset/lock_icon_bg.png", 30, 30, WINDOW), ("ui/workshop/reset/lock.png", 30, 30, GOLD),
    ("ui/workshop/reset/arrow_icon.png", 40, 30, GOLD),
    ("ui/workshop/change/bg.png", 440, 460, PANEL), ("ui/workshop/change/change_items_bg.png", 420, 230, WINDOW),
    ("ui/workshop/change/cost.png", 60, 22, TEXT),
    ("ui/workshop/change/change_select_bg_n.png", 150, 56, BUTTON),
    ("ui/workshop/change/change_select_bg_s.png", 150, 56, PRESSED),
    ("ui/workshop/change/change_select_bg_d.png", 150, 56, DISABLED)] + [
    ("ui/workshop/change/%s.png" % kind, 50, 18, TEXT)
    for kind in ("wugong", "wufang", "mogong", "mofang", "baoji", "hp", "tongshuai", "gedang")]

# Digit strips: (file, cell width, cell height, characters from '0').
STRIPS = [("chars/cdlist_time_num.png", 20, 26, "0123456789:"), ("chars/tech_level_num.png", 11, 14, "0123456789"),
          ("chars/tech_crystal_num.png", 20, 27, "0123456789"), ("chars/tech_btn_num.png", 22, 28, "0123456789")]

# 3 x 5 glyphs, one string of rows per character.
GLYPHS = {"0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
          "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001010010010",
          "8": "111101111101111", "9": "111101111001111", ":": "000010000010000"}


def png(width, height, pixels):
    rows = b"".join(b"\0" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def panel(pixels, stride, x0, y0, w, h, colours):
    fill, border = colours
    for y in range(h):
        for x in range(w):
            edge = x < 2 or y < 2 or x >= w - 2 or y >= h - 2
            at = ((y0 + y) * stride + x0 + x) * 4
            pixels[at:at + 4] = bytes(border if edge else fill) + b"\xff"


def pack(frames):
    """Shelf packing into rows at most 1024 wide: the frame rectangles and the atlas size."""
    x = y = shelf = width = 0
    placed = []
    for name, w, h, colours in frames:
        if x + w > 1024:
            x, y, shelf = 0, y + shelf, 0
        placed.append((name, x, y, w, h, colours))
        x, shelf, width = x + w, max(shelf, h), max(width, x + w)
    return placed, width, y + shelf


def plist(frames, texture):
    entries = "".join(
        "        <key>%s</key>\n        <dict>\n            <key>frame</key><string>{{%d,%d},{%d,%d}}</string>\n"
        "            <key>offset</key><string>{0,0}</string>\n            <key>rotated</key><false/>\n"
        "            <key>sourceSize</key><string>{%d,%d}</string>\n        </dict>\n" % (n, x, y, w, h, w, h)
        for n, x, y, w, h, _ in frames)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n<plist version="1.0">\n<dict>\n    <key>frames</key>\n'
            '    <dict>\n%s    </dict>\n    <key>metadata</key>\n    <dict>\n        <key>format</key><integer>2</integer>\n'
            '        <key>textureFileName</key><string>%s</string>\n    </dict>\n</dict>\n</plist>\n' % (entries, texture))


def sheet(name, frames):
    placed, width, height = pack(frames)
    pixels = bytearray(width * height * 4)
    for _, x, y, w, h, colours in placed:
        panel(pixels, width, x, y, w, h, colours)
    with open(os.path.join(ROOT, name + ".png"), "wb") as out:
        out.write(png(width, height, pixels))
    with open(os.path.join(ROOT, name + ".plist"), "w") as out:
        out.write(plist(placed, name + ".png"))


def strip(path, cell_w, cell_h, characters):
    width = cell_w * len(characters)
    pixels = bytearray(width * cell_h * 4)
    scale = max(1, min(cell_w // 4, cell_h // 6))
    for i, character in enumerate(characters):
        rows = GLYPHS[character]
        left, top = i * cell_w + (cell_w - 3 * scale) // 2, (cell_h - 5 * scale) // 2
        for gy in range(5):
            for gx in range(3):
                if rows[gy * 3 + gx] == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            at = ((top + gy * scale + dy) * width + left + gx * scale + dx) * 4
                            pixels[at:at + 4] = b"\xff\xff\xff\xff"
    with open(os.path.join(ROOT, path), "wb") as out:
        out.write(png(width, cell_h, pixels))


def main():
    for name, frames in SHEETS.items():
        sheet(name, frames)
    for path, cell_w, cell_h, characters in STRIPS:
        strip(path, cell_w, cell_h, characters)


if __name__ == "__main__":
    main()
