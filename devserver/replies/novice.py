"""Tutorial replies: the forced step (1200) and the feature-guide flags (1202). The flags are
given as the numbers that are set; "count" overrides the 15 bytes they are sent in. START_STATE
reads "step" and "flags"."""
PLACE = 3

FLAG_BYTES = 15


def guide_flags(spec):
    count = spec.get("count", FLAG_BYTES)
    data = bytearray(count)
    for flag in spec.get("flags", []):
        if flag // 8 < count:
            data[flag // 8] |= 1 << (flag % 8)
    return {"opcode": 1202, "body": [["u16", count], ["hex", data.hex()]]}


MESSAGES = {
    "guide_step": lambda m: {"opcode": 1200, "body": [["u16", m.get("step", 0)]]},
    "guide_flags": guide_flags,
}

HANDLERS = {}

SEEDS = [
    {"message": "guide_step", "step": 5},
    {"message": "guide_flags", "flags": [0, 19, 26, 81, 82, 90, 119]},
    {"message": "guide_flags", "count": 16, "flags": [1, 127]},
]


def START_STATE(start):
    pushes = []
    if "step" in start:
        pushes.append({"message": "guide_step", "step": start["step"]})
    if "flags" in start:
        pushes.append({"message": "guide_flags", "flags": start["flags"]})
    return pushes
