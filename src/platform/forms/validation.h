// Validation when the focus leaves a control: the control's check runs as
// the focus moves to another control of the same window (a Form, or a
// top-level window; moving to another window validates nothing), and a
// check that fails keeps the focus where it was (a click that moved the
// focus then does not act either). A control marked not to cause validation (a Cancel or a
// lookup button) takes the focus without running the check it leaves.
//
//     forms::onValidate(txtCode, [this] { return Check_Code(); });
//     forms::setCausesValidation(cmdLookup, false);
//
// A check that moves the focus itself (to another box it wants filled) is
// left where it put it.
#pragma once

#include <functional>

class QWidget;

namespace forms {

// true from the check lets the focus go.
void onValidate(QWidget *control, std::function<bool()> check);
void setCausesValidation(QWidget *control, bool causes);
bool causesValidation(const QWidget *control);

} // namespace forms
