"""The game's own tables (data/app/tpl) as the server reads them: an activity stage's row and the
currencies a won fight of a story or activity stage drops. The settlement lists only currencies
(template ids 1 to 8) and the medal (101): the stage's items stay out of a fight's drops."""
import os
import xml.etree.ElementTree as ElementTree

TPL = os.path.join(os.path.dirname(__file__), "..", "data", "app", "tpl")
CURRENCIES = frozenset(range(1, 9)) | {101}


def rows(table, tag, key):
    """The table's rows of that tag by the integer value of their key attribute."""
    root = ElementTree.parse(os.path.join(TPL, table)).getroot()
    return {int(row.get(key)): row for row in root.iter(tag) if row.get(key) is not None}


def currency_drops(row):
    """The row's drops that are currencies, as [tplid, count] in table order."""
    if row is None:
        return []
    items = [(int(item.get("tplid")), int(item.get("count", 1))) for item in row.iter("item")]
    return [[tplid, count] for tplid, count in items if tplid in CURRENCIES]


def story_drops(story):
    return currency_drops(rows("story.xml", "story", "story_id").get(story))


def active_drops(stage):
    return currency_drops(rows("actives.xml", "active", "active_id").get(stage))
