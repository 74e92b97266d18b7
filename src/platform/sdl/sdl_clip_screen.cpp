/*
 * Puts a clip's pictures on the window's renderer. show uploads each 16-bit picture into a
 * streaming texture, which is rebuilt only when the picture's size changes. repaint clears to
 * black, scales the texture into place with fill_picture, presents, then calls the painted
 * callback. Until attach gives a renderer, both do nothing.
 */
#include "platform/sdl/sdl_clip_screen.h"

#include <string>

#include "platform/picture_fit.h"
#include "platform/sdl/debug_log.h"

namespace platform {

void SdlClipScreen::attach(SDL_Renderer* renderer, std::function<void()> painted) {
  // The old texture was made by the previous renderer, so it is destroyed before the new renderer
  // is taken.
  release();
  renderer_ = renderer;
  painted_ = std::move(painted);
}

void SdlClipScreen::release() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  width_ = height_ = 0;
}

void SdlClipScreen::show(const media::Picture& picture) {
  if (!renderer_) return;
  // A 320x240 picture after a 640x480 one rebuilds the texture; a picture of the same size reuses
  // it.
  if (!texture_ || picture.width != width_ || picture.height != height_) {
    release();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                 picture.width, picture.height);
    // texture_ stays null on failure, so the next picture tries to create it again.
    if (!texture_) return;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    width_ = picture.width;
    height_ = picture.height;
  }
  // The pitch is width * 2 because each RGB565 pixel takes two bytes.
  SDL_UpdateTexture(texture_, nullptr, picture.pixels.data(), picture.width * 2);
  repaint();
  debug_log("clip picture at " + std::to_string(picture.time_ms) + " ms presented");
}

void SdlClipScreen::repaint() {
  if (!renderer_) return;
  int32_t screen_w = 0, screen_h = 0;
  SDL_RenderGetLogicalSize(renderer_, &screen_w, &screen_h);
  // The logical size reads 0x0 when none is set; then the whole output size is used.
  if (screen_w == 0 || screen_h == 0) SDL_GetRendererOutputSize(renderer_, &screen_w, &screen_h);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (texture_) {
    const PictureRect fit = fill_picture(screen_w, screen_h, width_, height_);
    const SDL_Rect place{fit.x, fit.y, fit.width, fit.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &place);
  }
  SDL_RenderPresent(renderer_);
  if (painted_) painted_();
}

}  // namespace platform
