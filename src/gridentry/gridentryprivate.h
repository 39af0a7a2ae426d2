// The inside of GridEntry, shared by the files that implement its members.
#pragma once

#include "entryeditor.h"
#include "flexgrid.h"
#include "moravel/gridentry.h"

#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QDateEdit;
class QPushButton;

namespace Moravel {

// One saved property: its key, its stored type, its default, and where its
// value is read from and applied to.
enum class Stored { Long, Colour, Integer, Boolean, Single, String, Font, Picture };
struct PropertyKey
{
    QString name;
    Stored type;
    QVariant defaultValue;
    std::function<QVariant()> read;
    std::function<void(const QVariant &)> apply;
    // A later key that would undo or misplace this one when loading: the
    // value is applied again right after it (Again), or only then (Instead).
    enum class After { Again, Instead };
    QString afterKey = {};
    After after = After::Again;
};

class GridEntry::Private : public EditorHooks
{
public:
    explicit Private(GridEntry *q);

    class Scope
    {
    public:
        explicit Scope(Private *d);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        Private *m_d;
    };

    void leaveHandler();

    // --- saved properties ---
    static std::vector<PropertyKey> propertyKeys(GridEntry *q, Private *d, std::optional<int> *deferredFixedRows);

    // --- settings tables ---
    QString setting(const FlexGrid *table, int index, int column) const;
    void putSetting(FlexGrid *table, int index, int column, const QString &text);
    int numericSetting(int col, int column) const;
    void followColumnCount(int count);

    // --- placement and navigation ---
    void placementGuard();
    void putTextBox();
    bool cellInView(int row, int col) const;
    void leaveView();
    void vanish(bool visible);
    bool handFocusToGrid();
    void gridFocusArrived(Qt::FocusReason reason);
    void applyPendingMoves();
    void onScroll();

    // --- input ---
    void commit();
    void onEditorChange();
    void step(int delta);

    // EditorHooks
    void editorKeyDown(int &keyCode, int &shift) override;
    void editorKeyPress(int &keyAscii) override;
    void editorDoubleClicked() override;
    void editorFocusLost(Qt::FocusReason reason) override;
    bool editorUpperCases() const override;

    bool hasCells() const { return grid->rows() > 0 && grid->cols() > 0; }
    int gridLeftTwips() const { return grid->x() * kTwipsPerPixel; }
    int gridTopTwips() const { return grid->y() * kTwipsPerPixel; }
    float toScaleX(float twips) const;
    float toScaleY(float twips) const;
    void notify(const char *name) { emit q->propertyChanged(QString::fromLatin1(name)); }
    // A property put: the assignment, then the change notice. In a form
    // designer a refused value is reported and dropped instead of raised,
    // since the designer's property editor cannot take the error.
    template <typename Assign>
    void put(const char *name, Assign &&assign)
    {
        try {
            assign();
        } catch (const GridEntryError &error) {
            if (!designTime)
                throw;
            qWarning("GridEntry: %s refused: %s", name, error.what());
            return;
        }
        notify(name);
    }

    GridEntry *q;
    FlexGrid *grid = nullptr;
    QPushButton *button = nullptr;
    UpDownControl *upDown = nullptr;
    FlexGrid *values = nullptr;
    EntryEditor *editor = nullptr;
    FlexGrid *rowFlags = nullptr;
    QDateEdit *datePicker = nullptr;

    enumUpdate updateGrid = Update_Immediately;
    bool busy = false;
    bool up = false, down = false, left = false, right = false;
    bool decimal = false;
    int colPosTwips = 0, rowPosTwips = 0;
    int savedCol = 0, savedRow = 0;
    bool causesValidation = true;
    float scaleWidth = -1, scaleHeight = -1; // < 0: twips

    int depth = 0;
    bool arrivalPending = false;
    bool handingFocus = false;
    bool ownScroll = false;
    // The scroll handler's own moves and placement: the editor follows the
    // view instead of bringing its cell into view.
    bool followingScroll = false;
    // The editor is hidden because a scroll took its cell out of view; it
    // shows again when the cell is back.
    bool awayFromView = false;
    // Where the grid was scrolled when the editor was last placed.
    int viewTop = 0, viewLeft = 0;
    bool validationRefused = false;
    bool designTime = false;
};

} // namespace Moravel
