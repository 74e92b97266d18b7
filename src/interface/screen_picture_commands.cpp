/*
 * Looks up an interface slot's sprite and palette and queues it, clipped to the whole screen, in
 * either the sprite queue or the image queue.
 */
#include "interface/screen_picture_commands.h"

#include "graphics/draw_queues.h"
#include "graphics/interface_images.h"
#include "world/view.h"

namespace orveld {

ClipRect whole_screen() { return {0, 0, screen_right, screen_bottom}; }

void queue_screen_sprite(int32_t slot, Point at) {
  const InterfaceImage picture = interface_image(slot);
  queue_sprite_command(picture.sprite, picture.palette, at, whole_screen());
}

void queue_screen_image(int32_t slot, Point at) {
  const InterfaceImage picture = interface_image(slot);
  queue_image_command(picture.sprite, picture.palette, at, whole_screen());
}

}  // namespace orveld
