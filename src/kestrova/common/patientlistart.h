// The patient lists' artwork, painted once on first use (images, so they
// may outlive the application object): the background tile of the patient
// list, the inquiry window and the receivables finder, the two small
// pictures of the search heading, and the search panel's picture.
#pragma once

#include <QImage>

namespace patientlistart {

// 12000 x 1080 twips; tiles without seams in both directions.
const QImage &backgroundTile();
const QImage &searchPicture();
const QImage &patientPicture();
// A white panel with a faint heartbeat line and cross, drawn from the
// panel's top-left corner.
const QImage &panelPicture();

} // namespace patientlistart
