// The results' side of SubsystemHooks: the result inquiry window, which the
// main window's inquiry openers show.
#pragma once

class Workstation;

void registerResultsHooks(Workstation &ws);
