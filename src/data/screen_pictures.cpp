#include "data/screen_pictures.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "common/byte_io.h"
#include "data/picture_entries.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/palette_bank.h"
#include "graphics/rle_sprite_validator.h"
#include "graphics/sprite_preparation.h"
#include "platform/files.h"
#include "services/game_memory.h"
#include "services/redraw_requests.h"
#include "services/shutdown_request.h"

namespace orveld {


namespace {


std::string picture_file_name(const char* prefix) {
  return std::string(prefix) + std::to_string(screen_width) + "R.RES";
}

// Reads a whole picture file and hands it to apply; a file that is missing
// or cannot be used requests the shutdown with its name.
int32_t load_picture_file(const char* prefix, bool (*apply)(std::span<const uint8_t>)) {
  clear_draw_queues();  // nothing queued may draw from the block about to be overwritten
  const std::string path = picture_file_name(prefix);
  std::vector<uint8_t> bytes;
  if (!platform::file_read_all(path, bytes) || !apply(bytes)) {
    const std::string message = path + " not found";
    request_shutdown(message.c_str(), kFatalCode);
    return 0;
  }
  return 1;
}

// An 8-bit slot is usable when its palette is one of the bank's and its
// picture starts inside the data and passes the validator there; a picture
// that fails it is blanked, which sets `blanked`. Many slots share a picture
// (every unused one points at the first): the offsets in `accepted` passed
// since the last blanking, which is the only write that could undo that.
InterfaceSlotKind check_paletted_slot(const ImageRef& ref, size_t data_size, std::set<int32_t>& accepted,
                                      bool& blanked) {
  if (!is_palette_offset(ref.palette) || ref.offset < 0 ||
      static_cast<size_t>(ref.offset) >= data_size)
    return InterfaceSlotKind::none;
  if (accepted.contains(int32_t{ref.offset})) return InterfaceSlotKind::paletted;
  const size_t offset = static_cast<size_t>(ref.offset);
  if (accept_rle_sprite({interface_pictures + offset, data_size - offset}, RLE_PAYLOAD_RLE8)) {
    accepted.insert(int32_t{ref.offset});
    return InterfaceSlotKind::paletted;
  }
  blanked = true;
  accepted.clear();
  return InterfaceSlotKind::none;
}

// Slots may share or overlap pictures, and blanking a malformed one writes
// into its neighbours' bytes, so the slots still usable are checked again
// after every pass that blanked one.
void check_paletted_slots(size_t data_size) {
  std::set<int32_t> accepted;
  bool blanked = true;
  for (int pass = 0; blanked && pass <= kInterfaceImageCount; ++pass) {
    blanked = false;
    for (int32_t slot = 0; slot < kInterfaceImageCount; ++slot) {
      if (pass > 0 && interface_slot_kinds[slot] == InterfaceSlotKind::none) continue;
      interface_slot_kinds[slot] = check_paletted_slot(interface_images[slot], data_size, accepted, blanked);
    }
  }
}

// The strip's slots are centred between its two arrows in the play area's width.
void compute_strip_metrics() {
  const RleSprite slot(interface_image(IMAGE_STRIP_SLOT).sprite);
  const RleSprite arrow(interface_image(IMAGE_STRIP_ARROW).sprite);
  // A slot picture narrower than 2 pixels would leave no width to divide by.
  strip_slot_width = std::max(slot.width() - 1, 1);
  strip_arrow_width = arrow.width();
  strip_arrow_height = arrow.height();
  const int32_t room = view_right - view_left + 2 - 2 * strip_arrow_width;
  const int32_t slots = room / strip_slot_width;
  strip_first_slot_x =
      view_left - 1 + strip_arrow_width + (room - slots * strip_slot_width) / 2;
  strip_top = view_bottom - strip_arrow_height + 1;
}

// Copies a screen file's picture to the write position and prepares it; a
// picture shorter than a header takes a header's room and stays empty, and
// the part of a picture that the file is too short for reads as zero.
size_t place_screen_picture(std::span<const uint8_t> bytes, const PictureEntry& entry,
                            size_t write) {
  uint8_t* picture = interface_pictures + write;
  const size_t room = std::max<size_t>(entry.size, kRleHeaderBytes);
  std::memset(picture, 0, room);
  copy_zero_padded(bytes, entry.file_offset, picture, entry.size);
  if (accept_rle_sprite({picture, room}, RLE_PAYLOAD_RLE16) && colour_depth == 16)
    convert_rle16_sprite_to_565(picture);
  return write + room;
}

bool apply_menu_file(std::span<const uint8_t> bytes) {
  return apply_screen_file(bytes, IMAGE_SCREEN_SET, true);
}
bool apply_new_hero_file(std::span<const uint8_t> bytes) {
  return apply_screen_file(bytes, IMAGE_NEW_HERO_SET, false);
}
bool apply_save_screen_file(std::span<const uint8_t> bytes) {
  return apply_screen_file(bytes, IMAGE_SAVE_SCREEN_SET, false);
}

}  // namespace

bool apply_interface_file(std::span<const uint8_t> bytes) {
  if (interface_pictures == nullptr) return false;
  // A file cut short reads as zero where it ends: the slots it cut hold the
  // empty picture.
  std::vector<uint8_t> head(kInterfaceFileHeaderSize + kInterfaceTableSize);
  copy_zero_padded(bytes, 0, head.data(), head.size());
  ByteReader in(head);
  in.i32();  // ignored
  const int32_t data_size = in.i32();
  if (data_size < 0 || static_cast<size_t>(data_size) > kInterfacePictureBlockSize ||
      static_cast<size_t>(data_size) > bytes.size())
    return false;
  for (ImageRef& ref : interface_images) {
    ref.offset = in.i32();
    ref.palette = in.i32();
  }
  copy_zero_padded(bytes, head.size(), interface_pictures, static_cast<size_t>(data_size));
  check_paletted_slots(static_cast<size_t>(data_size));
  compute_strip_metrics();
  return true;
}

bool apply_screen_file(std::span<const uint8_t> bytes, int32_t first_slot, bool has_background) {
  if (interface_pictures == nullptr || first_slot < 0 || first_slot >= kInterfaceImageCount)
    return false;
  const int count = kInterfaceImageCount - first_slot + (has_background ? 1 : 0);
  // Every picture takes at least a header's room in the block.
  const std::vector<PictureEntry> entries =
      parse_picture_entries(bytes, count, kInterfacePictureBlockSize - count * kRleHeaderBytes,
                            ShortFile::read_as_zero);
  if (entries.empty()) return false;

  // The slots before keep their references, but their pictures are
  // overwritten: none of them is drawn until its file is read again.
  std::fill(interface_slot_kinds.begin(), interface_slot_kinds.begin() + first_slot, InterfaceSlotKind::none);
  size_t write = 0;
  auto entry = entries.begin();
  if (has_background) {
    const uint8_t* background = interface_pictures + write;
    write = place_screen_picture(bytes, *entry++, write);
    queue_sprite_command(background, DRAW_RLE16, {0, 0}, {0, 0, screen_right, screen_bottom});
  }
  for (int32_t slot = first_slot; slot < kInterfaceImageCount; ++slot) {
    interface_images[slot].offset = static_cast<int32_t>(write);
    interface_slot_kinds[slot] = InterfaceSlotKind::direct;
    write = place_screen_picture(bytes, *entry++, write);
  }
  return true;
}

int32_t load_interface_images() {
  redraw_flags |= REDRAW_PANEL_BUTTONS;
  return load_picture_file("INTR", apply_interface_file);
}

int32_t load_menu_images() { return load_picture_file("MENU", apply_menu_file); }
int32_t load_hero_creation_images() { return load_picture_file("NEWH", apply_new_hero_file); }
int32_t load_save_screen_images() { return load_picture_file("SAVE", apply_save_screen_file); }

}  // namespace orveld
