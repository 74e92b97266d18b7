#include "services/data_directories.h"

namespace orveld {

char disc_data_dir[260] = {};
char local_data_dir[260] = {};

void reset_data_directories() { disc_data_dir[0] = local_data_dir[0] = '\0'; }

}  // namespace orveld
