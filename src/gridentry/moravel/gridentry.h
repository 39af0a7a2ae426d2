// GridEntry, the keyed data-entry grid of the Moravel library.
//
// A host places one GridEntry on a window and works with it as with a plain
// grid (rows, columns, fixed rows and columns, cell texts, colours), while the
// user never types into the grid itself: a one-line editor is laid over the
// current cell, with a "..." button or a spinner at its right when the column
// asks for one. Per column the host chooses the control, the input format and
// the maximum length; per column and row it can disable editing.
//
// Sizes and positions are in twips (15 twips are one pixel at 96 dpi). Colours
// are 32-bit colour values: 0x00BBGGRR for a plain colour, 0x800000nn for the
// system colour number nn (see enumColors).
//
// Events are signals whose reference arguments the host may change; they are
// emitted before the control does its own work, so connect them directly (the
// default for objects of one thread), never queued.
//
// Keys. keyDown, keyUp and txtKeyDown carry a key code, as the control has
// always numbered keys: letters and digits their capitals' character codes
// (A 65 ... Z 90, 0 48 ... 9 57), Backspace 8, Tab 9, Enter 13, Escape 27,
// Space 32, Page Up 33, Page Down 34, End 35, Home 36, Left 37, Up 38,
// Right 39, Down 40, Insert 45, Delete 46, the keypad's digits 96 to 105,
// F1 to F24 112 to 135, "*" 106, "+" 187, "," 188, "-" 189, "." 190,
// "/" 191. `shift` is a bit set: 1 Shift, 2 Ctrl, 4 Alt (Shift+Ctrl is 3).
// keyPress and txtKeyPress carry the typed character's code instead (Enter
// 13, Backspace 8, Escape 27, Ctrl+A to Ctrl+Z 1 to 26, "a" 97). A handler
// that sets the code to 0 takes the key away; one that changes it hands the
// control the changed key.
//
// The mouse. mouseDown, mouseMove and mouseUp carry `button` as a bit set (1
// left, 2 right, 4 middle: the buttons held, on mouseUp the one released),
// `shift` as for keys, and x and y from the control's top-left corner in the
// control's scale units: twips until the host sets scaleWidth() and
// scaleHeight(), then x runs from 0 to scaleWidth() across the control and y
// from 0 to scaleHeight() down it.
//
// Names. The control's documented members keep their names in Qt's form: a
// property Name is read by name() and put by setName() (BackColor:
// backColor(), setBackColor()), a method Name is name(), an event Name is
// the signal name() (EnterCell: enterCell()). Where the name itself changes:
//
//     documented          here
//     Enabled             isGridEnabled(), setGridEnabled()
//     Font                gridFont(), setGridFont()
//     TextMatrix          textMatrix(row, col), setTextMatrix(row, col, text)
//     ColPosition         setColPosition(index, position)  (RowPosition alike)
//     ColWidth(i) ...     colWidth(index), setColWidth(index, value): an indexed
//                         property takes its index first
//     PutTextBox          putTextBox()
//     VanishCtrls         vanishCtrls(visible)  (ControlsAppear: controlsAppear)
//     IsEnableEdit        isEnableEdit(col)  (IsEnableRow: isEnableRow)
//     GetControl          getControl(col)  (GetFormat, GetColMaxLength alike)
//     ColorEnum           colorEnum(color)
//     Click, DblClick     click(), dblClick()
//     CmdButtonClick      cmdButtonClick()  (UpClick, DownClick: upClick, downClick)
//     Scroll              scrolled()
//     RowColChange        rowColChange()  (SelChange: selChange)
//     PropertyChanged     propertyChanged(name)
//     InitProperties      initProperties()  (ReadProperties, WriteProperties:
//                         readProperties(bag), writeProperties(bag))
//
// Values, not references: gridFont() returns a copy of the grid's font, so
// changing the copy changes nothing; give it back with setGridFont(), which
// sends the change notice. cellPicture() and mouseIcon() are copies alike.
//
// Where the control departs from its documented behaviour on purpose:
// - Right at the end of the text, and Enter, reach the last column too.
// - Placing the editor (putTextBox(), a Row or Col put, a click, a key)
//   scrolls its cell into view first.
// - A scroll that takes the editor's cell out of view hides the editor, its
//   text written (Update_Immediately) or dropped (Update_Verify), and the
//   current cell stays; the editor comes back when a scroll brings the cell
//   into view again. Keys typed meanwhile go to the grid (keyDown,
//   keyPress), never into a cell. A scroll that keeps the cell in view moves
//   the current cell one row and column toward where the editor stood.
// - The column settings and row flags follow every change of the grid's
//   column and row counts, AddItem, RemoveItem and a format string included.
// - A double-click raises click() once, then dblClick().
// - A value or index the grid refuses raises GridEntryError; in Qt Designer
//   it is dropped with a warning instead.
//
// Building a host. With CMake: find_package(Moravel) and link
// Moravel::moravel. With pkg-config: `pkg-config --cflags --libs moravel`
// gives the header's folder and -lmoravel with its folder; compile with
// -fPIC, which Qt's headers ask for, and tell the program where the library
// lies at run time, either by linking with
// -Wl,-rpath,$(pkg-config --variable=libdir moravel) or by naming that
// folder in LD_LIBRARY_PATH. An example host installs with the library under
// share/moravel/examples.
#pragma once

#include "moravel_global.h"

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>
#include <stdexcept>

namespace Moravel {

class PropertyBag;

// An error of the grid or the control: a value or index the grid refuses.
// No member handles its own errors; they reach the caller as this exception,
// and the steps after the failing one do not run.
class MORAVEL_EXPORT GridEntryError : public std::runtime_error
{
public:
    enum Kind { InvalidValue = 380, OutOfRange = 381, Overflow = 6 };
    GridEntryError(Kind kind, const QString &message);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

class MORAVEL_EXPORT GridEntry : public QWidget
{
    Q_OBJECT

public:
    // Every enumeration of the control has int beneath it: a host's number
    // outside one reaches its setter, which refuses it, instead of being a
    // value the type cannot hold.

    // What stands at the editor's right.
    enum WhatControl : int { No_Control = 0, Button_Control = 1, UpDown_Control = 2 };
    Q_ENUM(WhatControl)

    // How typed keys are filtered.
    enum WhatFormat : int {
        Alpha_Numeric_Format = 0,
        Alpha_Numeric_AllCaps_Format = 1,
        Currency_Format = 2,
        Integer_Format = 3
    };
    Q_ENUM(WhatFormat)

    // When the editor's text reaches the cell.
    enum enumUpdate : int { Update_Immediately = 0, Update_Verify = 1 };
    Q_ENUM(enumUpdate)

    // The system colours, as colour values.
    enum enumColors : quint32 {
        ScrollBar = 0x80000000,
        Desktop = 0x80000001,
        ActiveTitleBar = 0x80000002,
        InactiveTitleBar = 0x80000003,
        MenuBar = 0x80000004,
        WindowBackground = 0x80000005,
        WindowFrame = 0x80000006,
        MenuTxt = 0x80000007,
        WindowTxt = 0x80000008,
        TitleBarTxt = 0x80000009,
        ActiveBorder = 0x8000000A,
        InactiveBorder = 0x8000000B,
        ApplicationWorkspace = 0x8000000C,
        Color_Highlight = 0x8000000D,
        HighlightTxt = 0x8000000E,
        ButtonFace = 0x8000000F,
        ButtonShadow = 0x80000010,
        GrayTxt = 0x80000011,
        ButtonTxt = 0x80000012,
        InactiveTitleBarTxt = 0x80000013,
        Highlight3D = 0x80000014,
        DarkShadow3D = 0x80000015,
        Light3D = 0x80000016,
        ToolTipTxt = 0x80000017,
        ToolTip = 0x80000018
    };
    Q_ENUM(enumColors)

    // The inner grid's own settings.
    enum BorderStyle : int { BorderNone = 0, BorderSingle = 1 };
    Q_ENUM(BorderStyle)
    enum AllowUserResizing : int { ResizeNone = 0, ResizeColumns = 1, ResizeRows = 2, ResizeBoth = 3 };
    Q_ENUM(AllowUserResizing)
    enum Appearance : int { Flat = 0, ThreeD = 1 };
    Q_ENUM(Appearance)
    enum FocusRect : int { FocusNone = 0, FocusLight = 1, FocusHeavy = 2 };
    Q_ENUM(FocusRect)
    enum GridLines : int { GridNone = 0, GridFlat = 1, GridInset = 2, GridRaised = 3 };
    Q_ENUM(GridLines)
    enum MergeCells : int { MergeNever = 0, MergeFree = 1, MergeRestrictRows = 2, MergeRestrictColumns = 3, MergeRestrictAll = 4 };
    Q_ENUM(MergeCells)
    enum MousePointer : int {
        PointerDefault = 0, PointerArrow = 1, PointerCross = 2, PointerIBeam = 3, PointerIcon = 4,
        PointerSize = 5, PointerSizeNESW = 6, PointerSizeNS = 7, PointerSizeNWSE = 8, PointerSizeEW = 9,
        PointerUpArrow = 10, PointerHourglass = 11, PointerNoDrop = 12, PointerArrowHourglass = 13,
        PointerArrowQuestion = 14, PointerSizeAll = 15, PointerCustom = 99
    };
    Q_ENUM(MousePointer)
    enum ScrollBars : int { ScrollNone = 0, ScrollHorizontal = 1, ScrollVertical = 2, ScrollBoth = 3 };
    Q_ENUM(ScrollBars)
    enum SelectionMode : int { SelectionFree = 0, SelectionByRow = 1, SelectionByColumn = 2 };
    Q_ENUM(SelectionMode)
    enum TextStyle : int { TextFlat = 0, TextRaised = 1, TextInset = 2, TextRaisedLight = 3, TextInsetLight = 4 };
    Q_ENUM(TextStyle)
    // Cell alignment of ColAlignment and FixedAlignment.
    enum Alignment : int {
        AlignLeftTop = 0, AlignLeftCenter = 1, AlignLeftBottom = 2,
        AlignCenterTop = 3, AlignCenterCenter = 4, AlignCenterBottom = 5,
        AlignRightTop = 6, AlignRightCenter = 7, AlignRightBottom = 8,
        AlignGeneral = 9
    };
    Q_ENUM(Alignment)

    Q_PROPERTY(quint32 backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(quint32 foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(bool gridEnabled READ isGridEnabled WRITE setGridEnabled)
    Q_PROPERTY(QFont gridFont READ gridFont WRITE setGridFont)
    Q_PROPERTY(BorderStyle borderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool allowBigSelection READ allowBigSelection WRITE setAllowBigSelection)
    Q_PROPERTY(AllowUserResizing allowUserResizing READ allowUserResizing WRITE setAllowUserResizing)
    Q_PROPERTY(Appearance appearance READ appearance WRITE setAppearance)
    Q_PROPERTY(quint32 backColorBkg READ backColorBkg WRITE setBackColorBkg)
    Q_PROPERTY(quint32 backColorFixed READ backColorFixed WRITE setBackColorFixed)
    Q_PROPERTY(quint32 backColorSel READ backColorSel WRITE setBackColorSel)
    Q_PROPERTY(bool causesValidation READ causesValidation WRITE setCausesValidation)
    Q_PROPERTY(int cellHeight READ cellHeight)
    Q_PROPERTY(int cellLeft READ cellLeft)
    Q_PROPERTY(QPixmap cellPicture READ cellPicture WRITE setCellPicture)
    Q_PROPERTY(int cellTop READ cellTop)
    Q_PROPERTY(int cellWidth READ cellWidth)
    Q_PROPERTY(int cols READ cols WRITE setCols)
    Q_PROPERTY(int fixedCols READ fixedCols WRITE setFixedCols)
    Q_PROPERTY(int fixedRows READ fixedRows WRITE setFixedRows)
    Q_PROPERTY(FocusRect focusRect READ focusRect WRITE setFocusRect)
    Q_PROPERTY(quint32 foreColorFixed READ foreColorFixed WRITE setForeColorFixed)
    Q_PROPERTY(quint32 foreColorSel READ foreColorSel WRITE setForeColorSel)
    Q_PROPERTY(QString formatString READ formatString WRITE setFormatString)
    Q_PROPERTY(quint32 gridColor READ gridColor WRITE setGridColor)
    Q_PROPERTY(quint32 gridColorFixed READ gridColorFixed WRITE setGridColorFixed)
    Q_PROPERTY(GridLines gridLines READ gridLines WRITE setGridLines)
    Q_PROPERTY(GridLines gridLinesFixed READ gridLinesFixed WRITE setGridLinesFixed)
    Q_PROPERTY(int gridLineWidth READ gridLineWidth WRITE setGridLineWidth)
    Q_PROPERTY(MergeCells mergeCells READ mergeCells WRITE setMergeCells)
    Q_PROPERTY(int mouseCol READ mouseCol)
    Q_PROPERTY(QPixmap mouseIcon READ mouseIcon WRITE setMouseIcon)
    Q_PROPERTY(MousePointer mousePointer READ mousePointer WRITE setMousePointer)
    Q_PROPERTY(int mouseRow READ mouseRow)
    Q_PROPERTY(bool redraw READ redraw WRITE setRedraw)
    Q_PROPERTY(int rowHeightMin READ rowHeightMin WRITE setRowHeightMin)
    Q_PROPERTY(int rows READ rows WRITE setRows)
    Q_PROPERTY(float scaleHeight READ scaleHeight WRITE setScaleHeight)
    Q_PROPERTY(float scaleWidth READ scaleWidth WRITE setScaleWidth)
    Q_PROPERTY(ScrollBars scrollBars READ scrollBars WRITE setScrollBars)
    Q_PROPERTY(bool scrollTrack READ scrollTrack WRITE setScrollTrack)
    Q_PROPERTY(SelectionMode selectionMode READ selectionMode WRITE setSelectionMode)
    Q_PROPERTY(TextStyle textStyle READ textStyle WRITE setTextStyle)
    Q_PROPERTY(TextStyle textStyleFixed READ textStyleFixed WRITE setTextStyleFixed)
    Q_PROPERTY(QString toolTipText READ toolTipText WRITE setToolTipText)
    Q_PROPERTY(int col READ col WRITE setCol)
    Q_PROPERTY(int row READ row WRITE setRow)
    Q_PROPERTY(enumUpdate updateGrid READ updateGrid WRITE setUpdateGrid)
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit GridEntry(QWidget *parent = nullptr);
    ~GridEntry() override;

    // Colours and looks of the inner grid.
    quint32 backColor() const;
    void setBackColor(quint32 value);
    quint32 foreColor() const;
    void setForeColor(quint32 value);
    bool isGridEnabled() const;
    void setGridEnabled(bool value);
    QFont gridFont() const;
    void setGridFont(const QFont &value);
    BorderStyle borderStyle() const;
    void setBorderStyle(BorderStyle value);
    void refresh();
    bool allowBigSelection() const;
    void setAllowBigSelection(bool value);
    AllowUserResizing allowUserResizing() const;
    void setAllowUserResizing(AllowUserResizing value);
    Appearance appearance() const;
    void setAppearance(Appearance value);
    quint32 backColorBkg() const;
    void setBackColorBkg(quint32 value);
    quint32 backColorFixed() const;
    void setBackColorFixed(quint32 value);
    quint32 backColorSel() const;
    void setBackColorSel(quint32 value);
    bool causesValidation() const;
    void setCausesValidation(bool value);

    // The current cell.
    int cellHeight() const;
    int cellLeft() const;
    QPixmap cellPicture() const;
    void setCellPicture(const QPixmap &value);
    int cellTop() const;
    int cellWidth() const;
    void clear();

    // Columns.
    int colAlignment(int index) const;
    void setColAlignment(int index, int value);
    int colData(int index) const;
    void setColData(int index, int value);
    bool colIsVisible(int index) const;
    int colPos(int index) const;
    void setColPosition(int index, int value);
    int cols() const;
    void setCols(int value);
    int colWidth(int index) const;
    void setColWidth(int index, int value);
    int fixedAlignment(int index) const;
    void setFixedAlignment(int index, int value);
    int fixedCols() const;
    void setFixedCols(int value);
    int fixedRows() const;
    void setFixedRows(int value);
    FocusRect focusRect() const;
    void setFocusRect(FocusRect value);
    quint32 foreColorFixed() const;
    void setForeColorFixed(quint32 value);
    quint32 foreColorSel() const;
    void setForeColorSel(quint32 value);
    QString formatString() const;
    void setFormatString(const QString &value);
    quint32 gridColor() const;
    void setGridColor(quint32 value);
    quint32 gridColorFixed() const;
    void setGridColorFixed(quint32 value);
    GridLines gridLines() const;
    void setGridLines(GridLines value);
    GridLines gridLinesFixed() const;
    void setGridLinesFixed(GridLines value);
    int gridLineWidth() const;
    void setGridLineWidth(int value);
    MergeCells mergeCells() const;
    void setMergeCells(MergeCells value);
    bool mergeCol(int index) const;
    void setMergeCol(int index, bool value);
    bool mergeRow(int index) const;
    void setMergeRow(int index, bool value);
    int mouseCol() const;
    QPixmap mouseIcon() const;
    void setMouseIcon(const QPixmap &value);
    MousePointer mousePointer() const;
    void setMousePointer(MousePointer value);
    int mouseRow() const;
    bool redraw() const;
    void setRedraw(bool value);
    void removeItem(int index);

    // Rows.
    int rowData(int index) const;
    void setRowData(int index, int value);
    int rowHeight(int index) const;
    void setRowHeight(int index, int value);
    int rowHeightMin() const;
    void setRowHeightMin(int value);
    bool rowIsVisible(int index) const;
    int rowPos(int index) const;
    void setRowPosition(int index, int value);
    int rows() const;
    void setRows(int value);

    // The control's own drawing area, in its own scale units (twips until set).
    float scaleHeight() const;
    void setScaleHeight(float value);
    float scaleWidth() const;
    void setScaleWidth(float value);

    ScrollBars scrollBars() const;
    void setScrollBars(ScrollBars value);
    bool scrollTrack() const;
    void setScrollTrack(bool value);
    SelectionMode selectionMode() const;
    void setSelectionMode(SelectionMode value);
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &value);
    TextStyle textStyle() const;
    void setTextStyle(TextStyle value);
    TextStyle textStyleFixed() const;
    void setTextStyleFixed(TextStyle value);
    QString toolTipText() const;
    void setToolTipText(const QString &value);
    int col() const;
    void setCol(int value);
    int row() const;
    void setRow(int value);

    // The editor.
    void putTextBox();
    void vanishCtrls(bool visible);
    void colDisable(int col, bool disable);
    void colControl(int col, WhatControl control = No_Control);
    bool isEnableEdit(int col) const;
    int getControl(int col) const;
    void colFormat(int col, WhatFormat format = Alpha_Numeric_Format);
    int getFormat(int col) const;
    void colMaxLength(int col, int maxLength = 0);
    int getColMaxLength(int col) const;
    bool pressedDecimal(const QString &text) const;
    int posAfterDecimal(const QString &text) const;
    enumUpdate updateGrid() const;
    void setUpdateGrid(enumUpdate value);
    quint32 colorEnum(enumColors color) const;
    bool wordWrap() const;
    void setWordWrap(bool value);
    void rowDisable(int row, bool disable);
    bool isEnableRow(int row) const;
    QString text() const;
    void setText(const QString &value);
    void addItem(const QString &item, std::optional<int> index = std::nullopt);
    double columnTotal(int col, int totalRow = 0, std::optional<int> totalColumn = std::nullopt);
    void controlsAppear(bool visible);

    // Persistence steps of the host's form: a freshly placed control, a
    // control loaded from saved properties, a control being saved. A load or
    // save that fails stops at the failing key, keeps what came before it,
    // and returns false with the key and the reason.
    void initProperties();
    bool readProperties(const PropertyBag &bag, QString *errorMessage = nullptr);
    bool writeProperties(PropertyBag &bag, QString *errorMessage = nullptr) const;

    // A colour value as Qt paints it (system colours from the palette).
    static QColor toQColor(quint32 value, const QPalette &palette);

    QSize sizeHint() const override;

signals:
    void txtKeyDown(int &keyCode, int &shift);
    void txtKeyPress(int &keyAscii);
    void txtValidate(bool &cancel);
    void txtChange();
    void cmdButtonClick();
    void upClick();
    void downClick();
    void click();
    void dblClick();
    void keyDown(int &keyCode, int &shift);
    void keyPress(int &keyAscii);
    void keyUp(int &keyCode, int &shift);
    void mouseDown(int &button, int &shift, float &x, float &y);
    void mouseMove(int &button, int &shift, float &x, float &y);
    void mouseUp(int &button, int &shift, float &x, float &y);
    void enterCell();
    void leaveCell();
    void rowColChange();
    void scrolled();
    void selChange();

    // Sent after every property put, with the property's name, so the host
    // knows its saved form is out of date.
    void propertyChanged(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend void setDesignTime(GridEntry *grid, bool designTime);
    class Private;
    Private *d;
};

} // namespace Moravel
