// The cells of a flex grid: the grid core's model, under the names the
// screens use. The text of every cell, row after row in one array, and the
// looks a screen gave single cells (text colour, back colour, bold,
// alignment) in a second array that exists only once some cell has one. A
// row's number (row data) travels with its row when rows are added or
// removed above it.
#pragma once

#include "gridcore/gridmodel.h"

using FlexGridModel = gridcore::GridModel;
using CellLook = gridcore::CellLook;
