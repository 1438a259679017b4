/*
 * Paints clips into an SDL surface in memory and reads the pixels back, singly or as a PNG. The
 * renderer draws straight into surface_, so the surface has to be made before it and outlive it,
 * as the order of the members ensures.
 */
#include "painter/canvas.h"

#include <cairo.h>

#include <stdexcept>
#include <utility>

#include "painter/sdl.h"

namespace lockmere {

Canvas::Canvas(int width, int height, Painter::FaultReporter reportFault)
    : surface_(orThrow(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                       "cannot make a canvas")),
      renderer_(orThrow(SDL_CreateSoftwareRenderer(surface_.get()), "cannot make a canvas")),
      painter_(*renderer_, std::move(reportFault)) {}

bool Canvas::paint(const Clip& root) {
  DisplayList list;
  display(root, surface_->w, surface_->h, list);
  return painter_.paint(std::move(list));
}

bool Canvas::drawAhead(const Clip& root) {
  std::vector<Look> looks;
  displayParked(root, surface_->w, surface_->h, looks);
  return painter_.drawAhead(looks);
}

std::uint32_t Canvas::colourAt(int x, int y) const {
  // The pitch is in bytes and a pixel takes four: with a pitch of 2560, (10, 2) is at 1280 + 10.
  // The mask drops the unused top byte. The point must lie on the canvas.
  return static_cast<const std::uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x] &
         0xffffff;
}

void Canvas::savePng(const std::filesystem::path& file) const {
  // Cairo borrows the surface's pixels without copying them, so the image must not outlive the
  // surface.
  const Owned<cairo_surface_t, cairo_surface_destroy> image(cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(surface_->pixels), CAIRO_FORMAT_RGB24, surface_->w, surface_->h,
      surface_->pitch));
  if (cairo_surface_write_to_png(image.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace lockmere
