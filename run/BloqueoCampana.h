// A campaign's results folder held by the process that writes into it. Two copies of one part (a
// job resubmitted while the first still runs, a launch typed twice) used to clear each other's
// half-written runs and both fail; now the second is refused at once and the first goes on. Parts
// of one campaign still run side by side; the whole campaign and a merge need the folder alone.
#pragma once

#include <cstdint>
#include <string>

class t_bloqueo_campana {
 public:
  // Part k of n (0 of 0: the whole campaign or a merge) of the folder `salida`, which exists.
  // Throws ErrorES when another process holds what this one needs. Where the file system cannot
  // lock, nothing is held.
  t_bloqueo_campana(const std::string& salida, int32_t parte, int32_t partes);
  ~t_bloqueo_campana();
  t_bloqueo_campana(const t_bloqueo_campana&) = delete;
  t_bloqueo_campana& operator=(const t_bloqueo_campana&) = delete;

 private:
  int todo_ = -1, parte_ = -1;
};
