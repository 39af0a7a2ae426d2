#include "cataloguelist.h"

#include <QRegularExpression>
#include <QStyledItemDelegate>

namespace {

// A line's text carries its department and code after a run of blanks, out
// of sight; the list shows the exam's name alone, wrapped when it is long.
class NameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        static const QRegularExpression hiddenPart(QStringLiteral("\\s{2,}.*$"));
        option->text = option->text.trimmed().remove(hiddenPart);
    }
};

} // namespace

CatalogueList::CatalogueList(const QString &name, QWidget *parent) : CheckList(name, parent)
{
    setItemDelegate(new NameDelegate(this));
    setSorted(true);
    // A long exam name wraps onto a second line rather than being cut at
    // the list's edge, at any width of the list.
    setWordWrap(true);
    setUniformItemSizes(false);
    setTextElideMode(Qt::ElideNone);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int CatalogueList::addLine(const CatalogueLine &line)
{
    auto known = m_byText.constFind(line.text);
    int id = 0;
    if (known != m_byText.cend()) {
        id = *known;
        m_lines[size_t(id)] = line;
    } else {
        id = int(m_lines.size());
        m_lines.push_back(line);
        m_byText.insert(line.text, id);
    }
    return addItem(line.text, id);
}

void CatalogueList::clearLines()
{
    clear();
    m_lines.clear();
    m_byText.clear();
}

CatalogueLine CatalogueList::line(int row) const
{
    if (row < 0 || row >= count())
        return {};
    const auto id = size_t(itemData(row));
    if (id < m_lines.size() && m_lines[id].text == text(row))
        return m_lines[id];
    // A text the list was given without its fields.
    CatalogueLine bare;
    bare.text = text(row);
    return bare;
}

int CatalogueList::find(const QString &text) const
{
    for (int row = 0; row < count(); ++row)
        if (this->text(row) == text)
            return row;
    return -1;
}

int CatalogueList::locate(int row, const QString &text) const
{
    if (row >= 0 && row < count() && this->text(row) == text)
        return row;
    return find(text);
}

int CatalogueList::giveBack(int row, const QString &text)
{
    removeItem(row);
    const auto known = m_byText.constFind(text);
    if (known != m_byText.cend())
        return addItem(text, *known);
    CatalogueLine bare;
    bare.text = text;
    return addLine(bare);
}
