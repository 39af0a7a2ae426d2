// The program's wiring: every subsystem registers its side of the common
// hooks on the workstation, so that they reach each other's windows. The
// program runs it once at start-up; tests that cross from one subsystem to
// another run it on their own workstation.
#pragma once

class Workstation;

void wireSubsystems(Workstation &ws);
