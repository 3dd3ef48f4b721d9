// The reason a system call failed, in Chinese, with the system's own words in
// brackets after it: "只读文件系统（Read-only file system）".
#pragma once

#include <string>

namespace ei {

std::string systemReason(int error);

}  // namespace ei
