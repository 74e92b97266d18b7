#pragma once
// What a step of the conversation asks of the interface, which serves it
// right after the step (`dialogue_requests`).

#include <cstdint>

namespace orveld {

enum DialogueRequests : int32_t {
  DIALOGUE_REQUEST_REDRAW = 0x01,  // the dialogue panel is drawn with the new lines and answers
  DIALOGUE_REQUEST_STRIP = 0x02,   // the conversation ended and closed its panel: the remembered strip comes back
  DIALOGUE_REQUEST_SIDE_PANEL = 0x04,  // the party changed: the side panel is drawn again
};
extern int32_t dialogue_requests;

void reset_dialogue_requests();

}  // namespace orveld
