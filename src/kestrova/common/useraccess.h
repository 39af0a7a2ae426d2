// The check both sign-in dialogs run on their user id and access code boxes:
// the typed code is enciphered with the installation's cipher key and start
// value and only that form goes, with the user id and the unit code, to the
// directory procedure, which answers with the user's name when the user may
// sign for the unit. ValidatedUserName is the accepted user's name and empty
// otherwise.
//
// A check that cannot be made (the directory fails, the cipher is not set up
// in the installation settings) is refused, never accepted: its
// "Error While Validating User" message has been shown by the time the check
// returns, and the dialog only closes.
#pragma once

#include <QString>

class Workstation;

enum class UserAccess { Accepted, Refused, Failed };

UserAccess Check_UserAccess(Workstation &ws, const QString &userIdText, const QString &accessCodeText);

// "Unauthorized User for this department(ZTK-Lumeric Unit)", information
// icon, title "Message".
void showUnauthorizedUser(const Workstation &ws);
