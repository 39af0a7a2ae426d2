// What the shell offers the other subsystems through the common hooks: the
// patient list that the chart returns to.
#pragma once

class Workstation;

void registerShellHooks(Workstation &ws);
