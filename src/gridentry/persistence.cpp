// GridEntry's saved properties: fifty-two keys, read and written one by one
// in a fixed order. Each key names its stored type, its default and where
// its value lives; a value that cannot be converted or that the grid
// refuses stops the load or save at that key. A few keys that a later one
// would undo are applied again (or only) after it, so a load gives back
// every value saved.
#include "moravel/gridentry.h"
#include "moravel/propertybag.h"

#include "gridentryprivate.h"

#include <QFont>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace Moravel {

namespace {

using Key = PropertyKey;

// Marked noreturn so that convert() can call it in a branch without returning a value afterwards.
// The text is passed on by readProperties(), which puts the key's name in front of it.
[[noreturn]] void badValue()
{
    throw GridEntryError(GridEntryError::InvalidValue, QStringLiteral("Invalid property value"));
}

// Turns a variant into a whole number between low and high. There are two ways to fail: a type or
// text that is no number returns false and leaves *out untouched, so the caller can raise its own
// error, while a number outside the range throws Overflow from here.
bool wholeNumber(const QVariant &value, qint64 low, qint64 high, qint64 *out)
{
    double number = 0;
    switch (value.metaType().id()) {
    // True counts as -1, not 1, so a boolean loaded into a Long key such as ScrollBars arrives as
    // -1.
    case QMetaType::Bool:
        number = value.toBool() ? -1 : 0;
        break;
    case QMetaType::QString: {
        bool ok = false;
        // The whole trimmed text has to be a number: " 12 " gives 12, while "12px" or an empty
        // text fails.
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return false;
        break;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        number = value.toDouble();
        break;
    default:
        return false;
    }
    // Infinity and NaN end here. NaN would pass the range test below, as every comparison with it
    // is false, and its cast to qint64 would be undefined.
    if (!std::isfinite(number))
        return false;
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // The range is tested after rounding, so for an Integer key 32767.4 is accepted as 32767 and
    // 32767.5 becomes 32768 and overflows.
    const double rounded = std::nearbyint(number);
    if (rounded < double(low) || rounded > double(high))
        throw GridEntryError(GridEntryError::Overflow, QStringLiteral("Overflow"));
    *out = qint64(rounded);
    return true;
}

// The value converted to the key's stored type, as the control keeps it.
QVariant convert(const QVariant &value, Stored type)
{
    // Filled by wholeNumber() in the cases below. It is read only after that call returned true,
    // as badValue() leaves the function otherwise.
    qint64 whole = 0;
    switch (type) {
    case Stored::Long:
        if (!wholeNumber(value, INT32_MIN, INT32_MAX, &whole))
            badValue();
        return int(whole);
    case Stored::Colour:
        // The range spans signed and unsigned 32-bit numbers, because a colour may be written
        // either way. 2147483662 and -2147483634 are both 0x8000000E.
        if (!wholeNumber(value, INT32_MIN, UINT32_MAX, &whole))
            badValue();
        // Going through quint32 keeps the low 32 bits, so both spellings end as the same qint32.
        // That is the form the table's colour defaults and readers use too, which lets equal
        // colours compare equal on saving.
        return qint32(quint32(whole));
    case Stored::Integer:
        if (!wholeNumber(value, -32768, 32767, &whole))
            badValue();
        return int(whole);
    case Stored::Boolean:
        // Booleans and the words true and false, in any letter case, are taken as they are. Other
        // texts and numbers fall through to the numeric rule, where any non-zero whole number is
        // true: "-1" gives true, "0" gives false, and 0.4 rounds to 0 and gives false.
        if (value.metaType().id() == QMetaType::Bool)
            return value.toBool();
        if (value.metaType().id() == QMetaType::QString) {
            const QString text = value.toString().trimmed();
            if (text.compare(u"true", Qt::CaseInsensitive) == 0)
                return true;
            if (text.compare(u"false", Qt::CaseInsensitive) == 0)
                return false;
        }
        if (!wholeNumber(value, INT32_MIN, INT32_MAX, &whole))
            badValue();
        return whole != 0;
    case Stored::Single: {
        bool ok = false;
        const double number = value.metaType().id() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                                          : value.toDouble(&ok);
        if (!ok || !std::isfinite(number) || value.metaType().id() == QMetaType::QVariantMap)
            badValue();
        return float(number);
    }
    case Stored::String:
        // Only texts, booleans and three number types become text. A font, a picture or an
        // unrecognised JSON object is refused instead of being turned into an empty string.
        switch (value.metaType().id()) {
        case QMetaType::QString: return value.toString();
        case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double: return value.toString();
        default: badValue();
        }
    case Stored::Font:
        if (value.metaType().id() != QMetaType::QFont)
            badValue();
        return value;
    case Stored::Picture:
        // A missing or null value, such as a JSON null, means no picture. Anything else has to be
        // a pixmap already, since the bag does the decoding.
        if (!value.isValid() || value.isNull())
            return QPixmap();
        if (value.metaType().id() != QMetaType::QPixmap)
            badValue();
        return value;
    }
    badValue();
}

} // namespace

// The key table, in the order keys are read and written.
std::vector<PropertyKey> GridEntry::Private::propertyKeys(GridEntry *q, Private *d, std::optional<int> *deferredFixedRows)
{
    FlexGrid *g = d->grid;
    // Makes a reader for one field of the grid's looks, chosen by a member pointer. The field is
    // fetched when the reader runs, not when the table is built. The cast to qint32 gives colours
    // the same signed form as their defaults.
    auto look = [g](auto field) {
        return [g, field] { return QVariant(qint32(g->looks().*field)); };
    };
    // Makes the matching writer. setLooks() takes the whole structure, so the writer copies the
    // current looks, changes one field and hands everything back. The copy has to be taken inside
    // the inner function: one taken while the table is built would undo the looks set by earlier
    // keys.
    auto setLook = [g](auto field) {
        return [g, field](const QVariant &v) {
            FlexGrid::Looks looks = g->looks();
            looks.*field = decltype(FlexGrid::Looks{}.*field)(v.toInt());
            g->setLooks(looks);
        };
    };
    // Colours get a writer of their own because they travel as signed numbers. The cast to quint32
    // restores the bits, so -2147483634 becomes 0x8000000E again.
    auto setColourLook = [g](quint32 FlexGrid::Looks::*field) {
        return [g, field](const QVariant &v) {
            FlexGrid::Looks looks = g->looks();
            looks.*field = quint32(v.toInt());
            g->setLooks(looks);
        };
    };
    auto boolLook = [g](bool FlexGrid::Looks::*field) { return [g, field] { return QVariant(g->looks().*field); }; };
    auto setBoolLook = [g](bool FlexGrid::Looks::*field) {
        return [g, field](const QVariant &v) {
            FlexGrid::Looks looks = g->looks();
            looks.*field = v.toBool();
            g->setLooks(looks);
        };
    };
    // Index 0 of a grid without a first column or row has nothing to keep.
    auto hasCol0 = [g] { return g->cols() > 0; };
    auto hasRow0 = [g] { return g->rows() > 0; };
    auto hasCell = [d] { return d->hasCells(); };
    auto c = [](quint32 v) { return QVariant(qint32(v)); };
    using L = FlexGrid::Looks;

    // Each row gives the name, the stored type, the default, the reader and the writer. The order
    // of rows is the order of loading and saving, and some writers depend on it, so a row can't be
    // moved freely. The default of Font is the control's own font at the time the table is built,
    // not a fixed value.
    std::vector<Key> keys = {
        {"BackColor", Stored::Colour, c(0x8000000E), look(&L::backColor), setColourLook(&L::backColor)},
        {"ForeColor", Stored::Colour, c(0x80000008), look(&L::foreColor), setColourLook(&L::foreColor)},
        {"Enabled", Stored::Boolean, true, [g] { return QVariant(g->isEnabled()); }, [g](const QVariant &v) { g->setEnabled(v.toBool()); }},
        {"Font", Stored::Font, q->font(), [g] { return QVariant(g->font()); }, [g](const QVariant &v) { g->setFont(v.value<QFont>()); }},
        {"BorderStyle", Stored::Long, 1, [g] { return QVariant(g->borderStyle()); }, [g](const QVariant &v) { g->setBorderStyle(v.toInt()); }},
        {"AllowBigSelection", Stored::Boolean, true, [g] { return QVariant(g->allowBigSelection()); },
         [g](const QVariant &v) { g->setAllowBigSelection(v.toBool()); }},
        {"AllowUserResizing", Stored::Long, 3, [g] { return QVariant(g->allowUserResizing()); },
         [g](const QVariant &v) { g->setAllowUserResizing(v.toInt()); }},
        {"Appearance", Stored::Long, 0, [g] { return QVariant(g->appearance()); }, [g](const QVariant &v) { g->setAppearance(v.toInt()); }},
        {"BackColorBkg", Stored::Colour, c(0x00FFFFFF), look(&L::backColorBkg), setColourLook(&L::backColorBkg)},
        {"BackColorFixed", Stored::Colour, c(0x8000000D), look(&L::backColorFixed), setColourLook(&L::backColorFixed)},
        {"BackColorSel", Stored::Colour, c(0x80000018), look(&L::backColorSel), setColourLook(&L::backColorSel)},
        {"CausesValidation", Stored::Boolean, true, [d] { return QVariant(d->causesValidation); },
         [d](const QVariant &v) { d->causesValidation = v.toBool(); }},
        {"CellPicture", Stored::Picture, QPixmap(), [g, hasCell] { return hasCell() ? QVariant(g->cellPicture()) : QVariant(QPixmap()); },
         [q, hasCell](const QVariant &v) {
             // Without a cell an empty picture is skipped, since it is just what the reader
             // reports in that state. A real picture is still passed on, so it isn't dropped
             // silently here.
             if (hasCell() || !v.value<QPixmap>().isNull())
                 q->setCellPicture(v.value<QPixmap>());
         }},
        {"ColAlignment0", Stored::Integer, 0, [g, hasCol0] { return QVariant(hasCol0() ? g->colAlignment(0) : 0); },
         [g, hasCol0](const QVariant &v) {
             // The rule for the keys ending in 0: when the column or row doesn't exist, the reader
             // gives the default, and the writer ignores that same default. A grid with no columns
             // can thus be saved and loaded without touching column 0. A value other than the
             // default still goes to the grid.
             if (hasCol0() || v.toInt() != 0)
                 g->setColAlignment(0, v.toInt());
         }},
        {"ColData0", Stored::Long, 0, [g, hasCol0] { return QVariant(hasCol0() ? g->colData(0) : 0); },
         [g, hasCol0](const QVariant &v) {
             if (hasCol0() || v.toInt() != 0)
                 g->setColData(0, v.toInt());
         }},
        {"Cols", Stored::Long, 2, [g] { return QVariant(g->cols()); }, [g](const QVariant &v) { g->setCols(v.toInt()); }},
        {"ColWidth0", Stored::Long, 0, [g, hasCol0] { return QVariant(hasCol0() ? g->colWidth(0) : 0); },
         [g, hasCol0](const QVariant &v) {
             if (hasCol0() || v.toInt() != 0)
                 g->setColWidth(0, v.toInt());
         }},
        {"FixedAlignment0", Stored::Integer, 0, [g, hasCol0] { return QVariant(hasCol0() ? g->fixedAlignment(0) : 0); },
         [g, hasCol0](const QVariant &v) {
             if (hasCol0() || v.toInt() != 0)
                 g->setFixedAlignment(0, v.toInt());
         }},
        {"FixedCols", Stored::Long, 1, [g] { return QVariant(g->fixedCols()); }, [g](const QVariant &v) { g->setFixedCols(v.toInt()); }},
        {"FixedRows", Stored::Long, 1, [g] { return QVariant(g->fixedRows()); },
         [g, deferredFixedRows](const QVariant &v) {
             // More fixed rows than the grid has yet: they wait for the
             // saved row count, read further on.
             if (v.toInt() > g->rows())
                 *deferredFixedRows = v.toInt();
             else
                 g->setFixedRows(v.toInt());
         }},
        {"FocusRect", Stored::Long, 1, look(&L::focusRect), setLook(&L::focusRect)},
        {"ForeColorFixed", Stored::Colour, c(0x8000000E), look(&L::foreColorFixed), setColourLook(&L::foreColorFixed)},
        {"ForeColorSel", Stored::Colour, c(0x80000012), look(&L::foreColorSel), setColourLook(&L::foreColorSel)},
        {"FormatString", Stored::String, QString(), [g] { return QVariant(g->formatString()); },
         [g](const QVariant &v) { g->setFormatString(v.toString()); }},
        {"GridColor", Stored::Colour, c(0x00C0C0C0), look(&L::gridColor), setColourLook(&L::gridColor)},
        {"GridColorFixed", Stored::Colour, c(0x00C0C0C0), look(&L::gridColorFixed), setColourLook(&L::gridColorFixed)},
        {"GridLines", Stored::Long, 1, look(&L::gridLines), setLook(&L::gridLines)},
        {"GridLinesFixed", Stored::Long, 1, look(&L::gridLinesFixed), setLook(&L::gridLinesFixed)},
        {"GridLineWidth", Stored::Integer, 1, look(&L::gridLineWidth), setLook(&L::gridLineWidth)},
        {"MergeCells", Stored::Long, 0, look(&L::mergeCells), setLook(&L::mergeCells)},
        {"MergeCol0", Stored::Boolean, false, [g, hasCol0] { return QVariant(hasCol0() && g->mergeCol(0)); },
         [g, hasCol0](const QVariant &v) {
             if (hasCol0() || v.toBool())
                 g->setMergeCol(0, v.toBool());
         }},
        {"MergeRow0", Stored::Boolean, false, [g, hasRow0] { return QVariant(hasRow0() && g->mergeRow(0)); },
         [g, hasRow0](const QVariant &v) {
             if (hasRow0() || v.toBool())
                 g->setMergeRow(0, v.toBool());
         }},
        {"MouseIcon", Stored::Picture, QPixmap(), [g] { return QVariant(g->mouseIcon()); },
         [q](const QVariant &v) { q->setMouseIcon(v.value<QPixmap>()); }},
        {"MousePointer", Stored::Long, 0, [g] { return QVariant(g->mousePointer()); }, [g](const QVariant &v) { g->setMousePointer(v.toInt()); }},
        {"Redraw", Stored::Boolean, true, [g] { return QVariant(g->redraw()); }, [g](const QVariant &v) { g->setRedraw(v.toBool()); }},
        {"RowData0", Stored::Long, 0, [g, hasRow0] { return QVariant(hasRow0() ? g->rowData(0) : 0); },
         [g, hasRow0](const QVariant &v) {
             if (hasRow0() || v.toInt() != 0)
                 g->setRowData(0, v.toInt());
         }},
        {"RowHeight0", Stored::Long, 0, [g, hasRow0] { return QVariant(hasRow0() ? g->rowHeight(0) : 0); },
         [g, hasRow0](const QVariant &v) {
             if (hasRow0() || v.toInt() != 0)
                 g->setRowHeight(0, v.toInt());
         }},
        {"RowHeightMin", Stored::Long, 0, [g] { return QVariant(g->rowHeightMin()); }, [g](const QVariant &v) { g->setRowHeightMin(v.toInt()); }},
        {"Rows", Stored::Long, 2, [g] { return QVariant(g->rows()); },
         [g, deferredFixedRows](const QVariant &v) {
             // The row count has to be set before the fixed rows that wait for it. With 2 rows in
             // the grid, a saved FixedRows of 3 and Rows of 5, the FixedRows writer sees 3 > 2 and
             // stores the 3; here the grid grows to 5 rows and then gets its 3 fixed ones.
             g->setRows(v.toInt());
             if (*deferredFixedRows) {
                 // The waiting count is copied out and cleared before it is applied, so it is used
                 // once, even when setFixedRows() throws.
                 const int fixedRows = **deferredFixedRows;
                 deferredFixedRows->reset();
                 g->setFixedRows(fixedRows);
             }
         }},
        {"ScaleHeight", Stored::Single, 3915.0f, [q] { return QVariant(q->scaleHeight()); },
         [d](const QVariant &v) {
             // Zero and negative heights are refused. The throw comes before the assignment, so
             // the former scale stays in place.
             if (!(v.toFloat() > 0))
                 badValue();
             d->scaleHeight = v.toFloat();
         }},
        {"ScaleWidth", Stored::Single, 5655.0f, [q] { return QVariant(q->scaleWidth()); },
         [d](const QVariant &v) {
             if (!(v.toFloat() > 0))
                 badValue();
             d->scaleWidth = v.toFloat();
         }},
        {"ScrollBars", Stored::Long, 3, [g] { return QVariant(g->scrollBars()); }, [g](const QVariant &v) { g->setScrollBars(v.toInt()); }},
        {"ScrollTrack", Stored::Boolean, false, [g] { return QVariant(g->scrollTrack()); }, [g](const QVariant &v) { g->setScrollTrack(v.toBool()); }},
        {"SelectionMode", Stored::Long, 0, [g] { return QVariant(g->selectionMode()); }, [g](const QVariant &v) { g->setSelectionMode(v.toInt()); }},
        {"TextMatrix0", Stored::String, QString(), [g, hasCell] { return QVariant(hasCell() ? g->text() : QString()); },
         [g, hasCell](const QVariant &v) {
             // Same rule as for the keys of column 0: an empty text is ignored while there is no
             // cell to hold it.
             if (hasCell() || !v.toString().isEmpty())
                 g->setText(v.toString());
         }},
        {"TextStyle", Stored::Long, 0, look(&L::textStyle), setLook(&L::textStyle)},
        {"TextStyleFixed", Stored::Long, 0, look(&L::textStyleFixed), setLook(&L::textStyleFixed)},
        {"ToolTipText", Stored::String, QString(), [g] { return QVariant(g->toolTip()); }, [g](const QVariant &v) { g->setToolTip(v.toString()); }},
        {"Col", Stored::Integer, 0, [d] { return QVariant(d->savedCol); }, [d](const QVariant &v) { d->savedCol = v.toInt(); }},
        {"Row", Stored::Integer, 0, [d] { return QVariant(d->savedRow); }, [d](const QVariant &v) { d->savedRow = v.toInt(); }},
        {"WordWrap", Stored::Boolean, true, boolLook(&L::wordWrap), setBoolLook(&L::wordWrap)},
        {"Text", Stored::String, QString(), [d] { return QVariant(d->editor->text()); }, [d](const QVariant &v) { d->editor->setText(v.toString()); }},
    };
    // So that every saved value survives a save and a load: the format
    // string sets the column count, column 0's width and its alignment, and
    // cuts the fixed columns to the count; the keys up to the row count still
    // move the current cell, whose picture is kept.
    auto loadAfter = [&keys](const char *name, const char *after, PropertyKey::After how) {
        // Marks the row with this name to be applied once the row named by after has been applied.
        // A name that matches no row changes nothing, so renaming a key in the table means
        // renaming it in the calls below as well.
        for (Key &key : keys) {
            if (key.name == QLatin1String(name)) {
                key.afterKey = QString::fromLatin1(after);
                key.after = how;
            }
        }
    };
    // Again means applied in its own place and once more after the format string. If the saved
    // Cols is 5 and the format string describes 3 columns, the grid goes to 5, then 3, then back
    // to 5. The repeats run in table order, so Cols is restored before FixedCols, which needs
    // those columns.
    for (const char *name : {"ColAlignment0", "Cols", "ColWidth0", "FixedCols"})
        loadAfter(name, "FormatString", PropertyKey::After::Again);
    // Instead means the picture isn't applied in its own place at all, only after Rows.
    loadAfter("CellPicture", "Rows", PropertyKey::After::Instead);
    return keys;
}

// Puts the saved column and row at 0, the defaults of the keys Col and Row, and then passes the
// grid's present column count to followColumnCount().
void GridEntry::initProperties()
{
    d->savedCol = 0;
    d->savedRow = 0;
    d->followColumnCount(d->grid->cols());
}

// Loads the keys in table order and stops at the first one that fails. It is not all or nothing:
// on false, the keys before the failing one keep their new values and the rest keep their old
// ones.
bool GridEntry::readProperties(const PropertyBag &bag, QString *errorMessage)
{
    // Shared by the writers of FixedRows and Rows, which hold a pointer to it. It is declared
    // before the table, so it outlives them.
    std::optional<int> deferredFixedRows;
    const std::vector<Key> keys = Private::propertyKeys(this, d, &deferredFixedRows);
    struct Waiting
    {
        // Points into keys, which is const and never grows, so the pointer stays valid for the
        // whole load.
        const Key *key;
        QVariant value;
    };
    std::vector<Waiting> waiting;
    // The key being worked on, kept outside the try block so that the error message can name it.
    const Key *current = nullptr;
    try {
        for (const Key &key : keys) {
            current = &key;
            // A key missing from the bag is applied with its default, so loading an empty bag
            // resets the properties instead of leaving them as they were. Conversion comes first:
            // a value of the wrong type throws before the grid is touched.
            const QVariant value = convert(bag.readProperty(key.name, key.defaultValue), key.type);
            // Ordinary keys and those marked Again are applied now. A key marked Instead is only
            // converted here, so a bad value is still reported at its own place in the order.
            if (key.afterKey.isEmpty() || key.after == PropertyKey::After::Again)
                key.apply(value);
            if (!key.afterKey.isEmpty())
                waiting.push_back({&key, value});
            // After each key, the entries waiting for it are applied in the order they were
            // queued, and the others stay. After FormatString these are ColAlignment0, Cols,
            // ColWidth0 and FixedCols, while CellPicture waits on until Rows.
            for (auto it = waiting.begin(); it != waiting.end();) {
                if (it->key->afterKey != key.name) {
                    ++it;
                    continue;
                }
                // A waiting key that fails now is reported under its own name, not under the name
                // of the key it waited for.
                current = it->key;
                it->key->apply(it->value);
                // erase() returns the next entry, so the iterator isn't advanced in this branch.
                // An entry whose writer throws is never erased and is still in the list when the
                // handler runs.
                it = waiting.erase(it);
            }
        }
    } catch (const GridEntryError &error) {
        // The keys read before the failing one stay applied, those that
        // waited for a later key too.
        for (const Waiting &w : waiting) {
            // Entries marked Again were already applied in their own place. Only those marked
            // Instead would otherwise be lost.
            if (w.key->after != PropertyKey::After::Instead)
                continue;
            try {
                w.key->apply(w.value);
            } catch (const GridEntryError &) {
                // The grid refuses it where it stands now; the failure
                // reported is the first one.
            }
        }
        // Gives the key and the reason: a GridLineWidth of 40000 exceeds 32767 and yields
        // "GridLineWidth: Overflow".
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: %2").arg(current->name, QString::fromStdString(error.what()));
        return false;
    }
    return true;
}

// Saves in table order and stops at the first reader that throws. The keys before it are in the
// bag by then, so on false the bag holds a mix of new and earlier values.
bool GridEntry::writeProperties(PropertyBag &bag, QString *errorMessage) const
{
    // The table needs somewhere to keep a waiting row count, but only the writers use it and none
    // is called here.
    std::optional<int> unused;
    // The table pairs readers with writers and so asks for a control that can be changed. The
    // const_cast keeps to the promise of const because this function calls nothing but read().
    const std::vector<Key> keys = Private::propertyKeys(const_cast<GridEntry *>(this), d, &unused);
    for (const Key &key : keys) {
        try {
            // The default goes along with the value because the bag drops the key when the two are
            // equal.
            bag.writeProperty(key.name, key.read(), key.defaultValue);
        } catch (const GridEntryError &error) {
            if (errorMessage)
                *errorMessage = QStringLiteral("%1: %2").arg(key.name, QString::fromStdString(error.what()));
            return false;
        }
    }
    return true;
}

} // namespace Moravel
