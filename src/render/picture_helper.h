// The SVG, PNG and EMF formats live in a helper program of their own, so that the
// text format, called every second from status bars, starts without loading
// Qt's graphics libraries.
#pragma once

namespace quivendel {

inline constexpr char kPictureHelperName[] = "quivendel-render-picture";

// Replaces this process by the helper, with the same arguments. The helper
// lies beside this program (build tree) or in its installed place. Returns
// only when the helper cannot be started, with the exit status of that
// failure, reported.
int RunPictureHelper(char** argv);

}  // namespace quivendel
