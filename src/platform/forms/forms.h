// The control layer in one include, and where each control and event of the
// screens comes from. Qt's own widgets serve wherever they behave as the
// screens expect; a class of ours stands in only where they do not.
//
//   flex grid ................ FlexGrid (cells, format string, twips, events)
//   check-box list ........... CheckList (lineClicked on every click)
//   tab strip ................ TabStrip (tabClicked for clicks and code)
//   text box ................. TextBox (keyDown, keyPress filter, Enter as Tab);
//                              locked = setReadOnly(true); Change = textChanged
//   multi-line text box ...... TextArea (Tab moves on, Enter as Tab, quiet setter)
//   rich text ................ QTextEdit (QTextCursor for formats)
//   label, link label ........ Label (clicked, mouseMoved); plain QLabel otherwise
//   control array ............ ControlArray<T> ("name(i)", one handler with index)
//   frame .................... QGroupBox, QFrame
//   option button ............ QRadioButton: Click = toggled(true)
//   check box ................ QCheckBox: Click = toggled (also when code sets it)
//   combo box ................ QComboBox: Click = currentIndexChanged
//   date, date-time picker ... QDateEdit, QDateTimeEdit (displayFormat, minimum
//                              and maximum date-times, calendarPopup)
//   month calendar ........... QCalendarWidget (clicked(date))
//   schedule control ......... DayScheduleView over DayScheduleModel (rooms
//                              as columns, read-only, appointmentSelected)
//   list view ................ QTreeWidget
//   progress bar ............. QProgressBar
//   status bar ............... StatusBar (panels from 1; time, date, lock keys)
//   toolbar .................. ToolBar (buttonClicked, buttonMenuClicked by key)
//   menus .................... QMenu/QAction: a hidden or disabled entry still
//                              runs from code through forms::runEntry();
//                              pop-ups through Dialogs::popupMenu
//   MDI window list .......... forms::attachWindowList
//   timer .................... Timer (setEnabled, tick() for tests)
//   window ................... Form (load, unload), FormsRegistry (load on touch)
//   message box, modal window  Dialogs::current()
//
// What every window gets without asking, and what a new screen declares:
// - Keys (keys.h): Enter on a focused push or tool button presses it; Esc
//   that no control took leaves a dialog by its Cancel, Close or Exit
//   button (or the one marked with forms::setCancelButton), else by its
//   close box; a dialog with neither ignores it. A handler that wants Enter
//   or Esc for itself consumes the key-down.
// - Dialogs (dialogs.h): Dialogs::showModal gives the window its owner and
//   centres it on the owner; set the window's flags to the buttons its
//   title bar shows (Qt::CustomizeWindowHint | Qt::WindowTitleHint, plus
//   Qt::WindowCloseButtonHint for a control box) and fix its size.
// - Room (anchors.h): a maximised window, each of its tab pages and frames
//   declares its design size (forms::setDesignSize, also its minimum) and
//   anchors the lists, grids and text areas that take the room a larger
//   screen adds (forms::anchor with shares of the added width and height),
//   and the buttons beside them (kFollowRight, kFollowRightBottom), so that
//   buttons keep their size next to what they belong to. Dialogs keep their
//   fixed size and declare nothing.
// - Child windows: the main window gives each child window its own size as
//   its normal size, so a window shown maximised never restores to a bare
//   title bar.
//
// Events the screens rely on: a window's key preview (KeyPreview) sees keys
// before the control; validation on leaving a box (forms::onValidate) can
// keep the focus, skipped for controls marked with
// forms::setCausesValidation(w, false); a grid raises leaveCell before
// enterCell; key-down comes before key-press. Positions and sizes in twips
// go through forms::placeTwips; colours written &H00BBGGRR& through
// forms::bgrColor and forms::colorFromCode.
#pragma once

#include "anchors.h"
#include "checklist.h"
#include "colors.h"
#include "controlarray.h"
#include "dayscheduleview.h"
#include "dialogs.h"
#include "flexgrid.h"
#include "form.h"
#include "formsregistry.h"
#include "keys.h"
#include "label.h"
#include "menus.h"
#include "statusbar.h"
#include "tabstrip.h"
#include "textarea.h"
#include "textbox.h"
#include "timer.h"
#include "toolbar.h"
#include "twips.h"
#include "validation.h"
