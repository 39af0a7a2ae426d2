// The charges' side of SubsystemHooks: Recievable Update, which the main
// window's menu opens.
#pragma once

class Workstation;

void registerChargesHooks(Workstation &ws);
