-- Where items are kept and issued from. InventoryType 'P' is a pharmacy,
-- 'C' central supply; an item is issued from a location only when the
-- location stocks it (a row of tbInvStock), whatever it has on hand.

CREATE TABLE INVENTORY.tbInvLocation (
    LocationID    TEXT PRIMARY KEY COLLATE NOCASE,
    Description   TEXT,
    InventoryType TEXT
);

CREATE TABLE INVENTORY.tbInvStock (
    LocationID   TEXT NOT NULL COLLATE NOCASE,
    ItemID       TEXT NOT NULL COLLATE NOCASE,
    OnHand       REAL NOT NULL DEFAULT 0,
    ReorderLevel REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (LocationID, ItemID)
);
