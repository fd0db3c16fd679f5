// The raster canvas as the window shows it: its picture wrapped in a QImage without copying,
// the rectangles a pass changed as a region to repaint.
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

} // namespace sigmora
