// The raster canvas as the window shows it: its picture wrapped in a QImage without copying,
// its changed blocks as a region to repaint.
#pragma once
#include <QImage>
#include <QRegion>
#include <QRgb>
#include <vector>

#include "app/schrift.hpp"
#include "render/rasterleinwand.hpp"

namespace sigmora {

inline QRgb als_qrgb(Farbe f) { return als_pixel(f); }

// The canvas's picture, read-only, valid while the canvas lives; drawing shows in it.
QImage als_qimage(const RasterLeinwand& lw);

QRegion als_region(const std::vector<Leinwand::Rechteck>& rechtecke);

// The same for rectangles in bands as veraendert() gives them (in each band the same top and
// height, left to right and apart; bands top to bottom), without uniting them one by one.
QRegion als_region_aus_baendern(const std::vector<QRect>& rechtecke);
QRegion als_region_aus_baendern(const std::vector<Leinwand::Rechteck>& rechtecke);

} // namespace sigmora
