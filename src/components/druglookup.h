// prjBastel.clsDrug: looks up a medicine or supply of the hospital's item
// master, by its code or by the code of its generic.
//
// Drug holds one current item and Drug.Generic one current generic: each
// search that finds its row loads it; one that finds nothing empties it, so
// no caller reads an earlier item's values after a failed look-up.
//
//     if (lookup.Drug.SearchDrug(typed) && !lookup.Drug.Status)
//         price = lookup.Drug.Invent.SellingPriceIn;      // a medicine
//     lookup.Drug.SearchDrug(typed, "21");                // stocked at central supply
//     if (lookup.Drug.Generic.Search(typed))
//         name = lookup.Drug.Generic.GenericName;
//
// Codes are compared trimmed and without regard to case; DrugCode gives the
// code as the master writes it. The component works on a connection of its
// own, opened with the string InitConnect gave it on the first search.
#pragma once

#include "components/component.h"
#include "components/stockcard.h"

class Connection;

#include <QString>
#include <memory>

class Connection;

namespace prjBastel {

class clsDrug;

// What the item costs and where it was found.
struct InventRecord
{
    double SellingPriceIn = 0;  // charged to an admission
    double SellingPriceOut = 0; // an out-patient's cash price
    double UnitCost = 0;
    QString Unit;
    QString LocationID; // the location searched at; empty for a search without one
    double OnHand = 0;  // at that location
};

// Drug.Generic: a generic name with its classification.
class GenericFile
{
public:
    explicit GenericFile(clsDrug &owner) : m_owner(owner) {}
    GenericFile(const GenericFile &) = delete;
    GenericFile &operator=(const GenericFile &) = delete;

    // True when a generic with the code exists. Raises ComponentError before
    // InitConnect, DatabaseError when the master cannot be read.
    bool Search(const QString &code);

    QString GenericID;
    QString GenericName;
    QString ClassificationID;
    QString ClassificationName;

private:
    friend class DrugFile;
    void clear();

    clsDrug &m_owner;
};

// Drug: the current item.
class DrugFile
{
public:
    explicit DrugFile(clsDrug &owner) : Generic(owner), m_owner(owner) {}
    DrugFile(const DrugFile &) = delete;
    DrugFile &operator=(const DrugFile &) = delete;

    // True when a medicine with the code exists (the pharmacy's search).
    bool SearchDrug(const QString &code);
    // True when an item with the code, medicine or supply, is stocked at
    // the inventory location ("20" the pharmacy, "21" central supply).
    bool SearchDrug(const QString &code, const QString &location);

    bool Status = false; // True: inactive, refused on new requests and charges
    QString DrugCode;
    QString DrugName;
    InventRecord Invent;
    // The item's own generic after SearchDrug (empty for a supply), or the
    // generic the last Generic.Search found.
    GenericFile Generic;

    // Records one movement of the patient's stock card (stockcard.h); the
    // result is True. Raises ComponentError before the workstation gave the
    // component its connection or when a position every movement needs is
    // left out, DatabaseError when the card cannot be written.
    bool AppendStockCard(const StockCardArguments &arguments);

private:
    bool search(const QString &code, const QString *location);
    void clear();

    clsDrug &m_owner;
};

class clsDrug : public Component
{
public:
    static constexpr const char *kProgId = "prjBastel.clsDrug";
    clsDrug(ComponentFactory &factory, const QString &serverName);
    ~clsDrug() override;

    bool InitConnect(const QString &connectionString);

    // The stock card's connection (stockcard.h): the workstation's own, so
    // a save that posts a movement inside its transaction takes it back
    // with everything else.
    void setActiveConnection(Connection &connection);

    DrugFile Drug{*this};

private:
    friend class DrugFile;
    friend class GenericFile;
    Connection &connection(const char *member);
    Connection &stockCardConnection(const char *member) const;

    std::unique_ptr<Connection> m_connection;
    Connection *m_stockCardConnection = nullptr;
};

} // namespace prjBastel
