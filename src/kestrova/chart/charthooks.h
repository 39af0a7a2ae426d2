// What the chart offers the other subsystems through the common hooks: the
// chart window and the delivery records, which the shell opens.
#pragma once

class Workstation;

void registerChartHooks(Workstation &ws);
