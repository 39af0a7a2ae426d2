// The charges' side of SubsystemHooks: Recievable Update, which the main
// window's menu opens, and the walk-in assessment window, which the main
// window's (never shown) Assessment Entry opens.
#pragma once

class Workstation;

void registerChargesHooks(Workstation &ws);
