// Speech recognition and synthesis, which both run in the shell.
#pragma once

#include <string>

#include "base/events.h"
#include "base/singleton.h"
#include "platform/shell/shell.h"

namespace domovane {

// Raises its events on itself, not on the bus.
class SpeechManager : public EventDispatcher, public Singleton<SpeechManager> {
 public:
  static constexpr char RECORD_COMPLETE[] = "RECORD_COMPLETE";  // std::string: what was said
  static constexpr char RECORD_ERROR[] = "RECORD_ERROR";        // std::string: the shell's error
  static constexpr char RECORD_VOLUME[] = "RECORD_VOLUME";      // JsonObject: {"volume": 0 to 1}

  void Init();
  void StartListening();
  void StopListening();
  void CancelListening();
  void Dispose();

  // The shell's messages.
  void OnSpeechResult(const std::string& data) { _result += data; }
  void OnSpeechComplete(const std::string& data);
  void OnSpeechError(const std::string& data) { DispatchEvent(RECORD_ERROR, data); }
  void OnVolumeChanged(const std::string& data);

 private:
  shell::Object _speechAndroid{shell::kSpeech};
  std::string _result;
};

class SynthesizeManager : public Singleton<SynthesizeManager> {
 public:
  void Init();
  void StartSpeaking(const std::string& text);
  void SynthesizeToUri(const std::string& text, const std::string& uri);
  void StopSpeaking();
  void PauseSpeaking();
  void ResumeSpeaking();
  void Dispose();

  // The shell's messages.
  void OnComplete(const std::string& data);
  void OnSpeakBegin(const std::string& data);
  void OnError(const std::string& data);

 private:
  static std::string _GetSpeaker();

  shell::Object _synthesizeAndroid{shell::kSpeech};
};

}  // namespace domovane
