#include "graphics/font_conversion.h"

#include "platform/call_log.h"

namespace orveld {

// TODO(orveld): the fonts are not in this tree yet; for now nothing is converted.
void convert_fonts_to_565() { platform::log_call("convert_fonts_to_565"); }

}  // namespace orveld
