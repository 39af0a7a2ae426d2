/*
 * Pairs a flat model that owns the lines with a view that turns clicks and Space into tick
 * changes. User input ends in clickLine, which makes the line current, flips its tick in the model
 * and only then emits lineClicked. Calls from code reach the model without that signal, and the
 * view checks their line numbers because the model indexes its vector unchecked. When sorting is
 * on, a new line's place comes from a binary search, which relies on the stored lines already
 * being in order.
 */
#include "checklist.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

int CheckListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CheckListModel::data(const QModelIndex &index, int role) const
{
    // The row test matters for an index kept from before the list shrank, whose row may no longer
    // exist.
    if (!index.isValid() || index.row() >= count())
        return {};
    const Line &l = line(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return l.text;
    case Qt::CheckStateRole:
        return l.ticked ? Qt::Checked : Qt::Unchecked;
    case Qt::UserRole:
        return l.data;
    default:
        return {};
    }
}

Qt::ItemFlags CheckListModel::flags(const QModelIndex &index) const
{
    // Not user-checkable: the list toggles ticks itself, so that the click
    // and its tick reach the screen together.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

int CheckListModel::insertLine(int at, Line line)
{
    // Clamped first, because beginInsertRows must announce the very row the vector insert uses. A
    // position equal to count() appends.
    at = qBound(0, at, count());
    beginInsertRows({}, at, at);
    m_lines.insert(m_lines.begin() + at, std::move(line));
    endInsertRows();
    return at;
}

void CheckListModel::removeLine(int i)
{
    // Requires a valid line number. The view has to hear of the removal before the erase, while
    // the row still exists.
    beginRemoveRows({}, i, i);
    m_lines.erase(m_lines.begin() + i);
    endRemoveRows();
}

void CheckListModel::clearLines()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

void CheckListModel::setTicked(int i, bool ticked)
{
    // An unchanged tick ends here, so views are not asked to repaint for nothing.
    if (m_lines[size_t(i)].ticked == ticked)
        return;
    m_lines[size_t(i)].ticked = ticked;
    const QModelIndex at = index(i);
    emit dataChanged(at, at, {Qt::CheckStateRole});
}

int CheckListModel::sortedPosition(const QString &text) const
{
    // Finds the first line that sorts after the text. With "Abdomen", "Chest" and "Skull" stored,
    // "chest" gives 2, just behind its equal.
    const auto it = std::upper_bound(m_lines.begin(), m_lines.end(), text, [](const QString &t, const Line &l) {
        return QString::compare(t, l.text, Qt::CaseInsensitive) < 0;
    });
    return int(it - m_lines.begin());
}

CheckList::CheckList(QWidget *parent)
    : QListView(parent), m_model(new CheckListModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

CheckList::CheckList(const QString &name, QWidget *parent)
    : CheckList(parent)
{
    setObjectName(name);
}

void CheckList::setSorted(bool sorted)
{
    m_sorted = sorted;
    if (!sorted || count() < 2)
        return;
    // Re-place every line, keeping the current one current.
    const int current = currentRow();
    // Copies are needed because clearLines destroys the originals and drops the view's current
    // index. Inserting them in their old order keeps equal texts in that order, and a current line
    // set early moves along when later lines go in before it.
    std::vector<std::pair<CheckListModel::Line, bool>> lines;
    for (int i = 0; i < count(); ++i)
        lines.emplace_back(m_model->line(i), i == current);
    m_model->clearLines();
    for (auto &[line, wasCurrent] : lines) {
        const int at = m_model->insertLine(m_model->sortedPosition(line.text), line);
        if (wasCurrent)
            setCurrentRow(at);
    }
}

int CheckList::addItem(const QString &text, qint64 data, int at)
{
    // Sorted order overrides the caller's position, since a line placed elsewhere would break the
    // binary search for those that follow.
    if (m_sorted)
        at = m_model->sortedPosition(text);
    else if (at < 0 || at > count())
        at = count();
    return m_model->insertLine(at, {text, false, data});
}

void CheckList::removeItem(int line)
{
    if (!validLine(line))
        return;
    // Read before the removal, during which the view may already move its current index to another
    // line.
    const bool wasCurrent = line == currentRow();
    m_model->removeLine(line);
    // A removed current line leaves no current line, rather than its neighbour.
    if (wasCurrent)
        setCurrentIndex({});
}

void CheckList::clear()
{
    m_model->clearLines();
}

QString CheckList::text(int line) const
{
    return validLine(line) ? m_model->line(line).text : QString();
}

qint64 CheckList::itemData(int line) const
{
    // A missing line also gives 0, so the result alone does not show that a line exists.
    return validLine(line) ? m_model->line(line).data : 0;
}

void CheckList::setItemData(int line, qint64 data)
{
    if (validLine(line))
        m_model->setLineData(line, data);
}

bool CheckList::isChecked(int line) const
{
    return validLine(line) && m_model->line(line).ticked;
}

void CheckList::setChecked(int line, bool ticked)
{
    if (validLine(line))
        m_model->setTicked(line, ticked);
}

int CheckList::checkedCount() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += m_model->line(i).ticked ? 1 : 0;
    return n;
}

int CheckList::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void CheckList::setCurrentRow(int line)
{
    if (!validLine(line)) {
        setCurrentIndex({});
        return;
    }
    setCurrentIndex(m_model->index(line));
}

QString CheckList::currentText() const
{
    return text(currentRow());
}

void CheckList::clickLine(int line)
{
    setCurrentRow(line);
    m_model->setTicked(line, !m_model->line(line).ticked);
    // The signal comes last because a handler may clear or delete the list; no member is touched
    // after it.
    emit lineClicked(line, m_model->line(line).ticked);
}

void CheckList::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const QModelIndex at = indexAt(event->position().toPoint());
    // Other buttons and the blank area change neither tick nor current line, yet the press is
    // consumed and does not go on to the parent.
    if (event->button() != Qt::LeftButton || !at.isValid()) {
        event->accept();
        return;
    }
    clickLine(at.row());
    event->accept();
}

void CheckList::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void CheckList::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging over lines neither ticks nor moves the current line.
    event->accept();
}

void CheckList::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is a click of its own.
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !at.isValid()) {
        event->accept();
        return;
    }
    // A lineClicked handler may delete the list, so this is checked before the second signal.
    // Double-clicking an unticked line n gives lineClicked(n, true) from the press, then
    // lineClicked(n, false) and lineDoubleClicked(n) from here.
    QPointer<CheckList> self(this);
    clickLine(at.row());
    if (self)
        emit lineDoubleClicked(at.row());
    event->accept();
}

void CheckList::keyPressEvent(QKeyEvent *event)
{
    // Only plain Space toggles; with a modifier it goes to QListView like every other key.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (validLine(currentRow()))
            clickLine(currentRow());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}
