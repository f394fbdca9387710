"""Social-network gifts: a gift request (2950) is answered with "gift_result" (2951), success
unless a script says otherwise."""
PLACE = 36

MESSAGES = {
    "gift_result": lambda m: {"opcode": 2951, "body": [["u8", m.get("result", 0)]]},
}

HANDLERS = {2950: lambda server, body: [{"message": "gift_result"}]}

SEEDS = [{"message": "gift_result"}, {"message": "gift_result", "result": 2}]
