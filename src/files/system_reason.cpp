/*
 * Words an errno value for the user by searching a small table for its Chinese text, and falls
 * back on the system's text alone when the table has no row for it.
 */
#include "files/system_reason.h"

#include <cerrno>
#include <cstring>

namespace ei {

namespace {

struct ReasonRow {
    int error;
    const char* words;
};

// The errno values a user meets when saving, opening or archiving a file.
constexpr ReasonRow kReasons[] = {
    {ENOENT, "文件或文件夹不存在"},
    {EACCES, "没有权限"},
    {EPERM, "不允许这样操作"},
    {EROFS, "只读文件系统"},
    {ENOSPC, "磁盘已满"},
    {EDQUOT, "超出磁盘配额"},
    {EFBIG, "文件超过允许的大小"},
    {EISDIR, "这是一个文件夹"},
    {ENOTDIR, "路径中有一段不是文件夹"},
    {EEXIST, "文件已存在"},
    {ENAMETOOLONG, "文件名太长"},
    {ELOOP, "符号链接太多层"},
    {EIO, "读写设备出错"},
    {EBUSY, "设备或文件正忙"},
    {ETXTBSY, "文件正在使用"},
    {EMFILE, "打开的文件太多"},
    {ENFILE, "系统打开的文件太多"},
    {EXDEV, "不能跨文件系统移动"},
    {ENXIO, "设备不存在或没有读者"},
    {ENODEV, "设备不存在"},
    {EINVAL, "参数不对"},
    {ENOMEM, "内存不足"},
    {EAGAIN, "暂时无法完成，请重试"},
    {ECONNREFUSED, "连接被拒绝"},
    {ETIMEDOUT, "连接超时"},
    {EHOSTUNREACH, "无法到达主机"},
};

}  // namespace

std::string systemReason(int error) {
    // Copied at once, because a later strerror call may overwrite the buffer it returns.
    const std::string system = std::strerror(error);
    for (const ReasonRow& row : kReasons) {
        // ENOSPC gives "磁盘已满" followed by the system's text in full-width brackets; EDOM, which
        // has no row, gives the system's text without brackets.
        if (row.error == error) return std::string(row.words) + "（" + system + "）";
    }
    return system;
}

}  // namespace ei
