// The discharge side of the hooks: the main window's list of discharge
// notices, and the clearance of the notice chosen there.
#pragma once

class Workstation;

void registerDischargeHooks(Workstation &ws);
