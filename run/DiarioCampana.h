// The journal of a campaign: one line per finished run (its record, with its key and file hashes),
// appended as the run finishes. The lines reach the file at once, so any ending of the process
// keeps them; a sync of the file system (the runs' files with them) covers many runs at a time,
// so power loss costs at most the runs since the last one. The resume reads the journal back and
// the end folds it into the manifest.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "run/CampanaPlan.h"

class t_diario_campana {
 public:
  // Opens `ruta` to append, creating it; throws ErrorES when it cannot.
  explicit t_diario_campana(const std::string& ruta);
  // Syncs what is not synced yet.
  ~t_diario_campana();
  t_diario_campana(const t_diario_campana&) = delete;
  t_diario_campana& operator=(const t_diario_campana&) = delete;

  // One record, written whole or not at all; synced with others. Throws ErrorES on a failure.
  void Anotar(const t_json& registro);
  // Everything written so far, the runs' files included, on the disk.
  void Sincronizar();

 private:
  std::string ruta_;
  int fd_ = -1;
  std::mutex m_;
  int64_t sin_sincronizar_ = 0;
  std::chrono::steady_clock::time_point ultima_;
};

// The records of a journal in order; a torn or damaged line (the last one, after a crash) is left
// out. A missing journal has none.
std::vector<t_json> LeerDiario(const std::string& ruta);
