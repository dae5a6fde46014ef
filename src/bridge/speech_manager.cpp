/*
 * Passes speech orders to the shell and takes its reports back through NatvieListener. Recognised
 * text can arrive in pieces, which SpeechManager joins in _result and sends as one event on
 * completion. SynthesizeManager only logs its reports, so its callers get no event when speaking
 * ends.
 */
#include "bridge/speech_manager.h"

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "framework/config/application_config.h"

namespace domovane {
namespace {

// A level of 15 is reported as a volume of 0.5, and 30 as 1.
constexpr double kLoudestLevel = 30;

}  // namespace

void SpeechManager::Init() {
  _speechAndroid.Call("speechInit", {CApplicationConfig::o().SPEECH_APPID_ANDROID});
}

void SpeechManager::StartListening() {
  // Without this, the pieces of the last session would stand in front of the new ones. Stopping or
  // cancelling leaves the text in place.
  _result.clear();
  _speechAndroid.Call("speechStartListening");
}

void SpeechManager::StopListening() {
  _speechAndroid.Call("speechStopListening");
}

void SpeechManager::CancelListening() {
  _speechAndroid.Call("speechCancelListening");
}

void SpeechManager::Dispose() {
  _speechAndroid.Call("speechDispose");
}

void SpeechManager::OnSpeechComplete(const std::string&) {
  // The message's own text is ignored. If nothing was recognised no event is raised, so a listener
  // cannot count on one for each session.
  if (!_result.empty()) DispatchEvent(RECORD_COMPLETE, _result);
}

void SpeechManager::OnVolumeChanged(const std::string& data) {
  const std::optional<double> level = text::ToNumber(data);
  // Text that is not a number is logged and dropped, and listeners get no volume event for it.
  if (!level) return CLog::Error("OnVolumeChanged: not a number: " + data);
  DispatchEvent(RECORD_VOLUME, JsonObject{{"volume", *level / kLoudestLevel}});
}

std::string SynthesizeManager::_GetSpeaker() {
  return std::string(CApplicationConfig::o().edition().speaker);
}

void SynthesizeManager::Init() {
  _synthesizeAndroid.Call("synthesizerInit", {_GetSpeaker(), std::string(), std::string()});
}

void SynthesizeManager::StartSpeaking(const std::string& text) {
  _synthesizeAndroid.Call("synthesizerStartSpeaking", {text});
}

void SynthesizeManager::SynthesizeToUri(const std::string& text, const std::string& uri) {
  _synthesizeAndroid.Call("synthesizeToUri", {text, uri});
}

void SynthesizeManager::StopSpeaking() {
  _synthesizeAndroid.Call("synthesizerStopSpeaking");
}

void SynthesizeManager::PauseSpeaking() {
  _synthesizeAndroid.Call("synthesizerPauseSpeaking");
}

void SynthesizeManager::ResumeSpeaking() {
  _synthesizeAndroid.Call("synthesizerResumeSpeaking");
}

void SynthesizeManager::Dispose() {
  _synthesizeAndroid.Call("synthesizerDispose");
}

void SynthesizeManager::OnComplete(const std::string& data) {
  CLog::Debug("Synthesizer complete " + data);
}

void SynthesizeManager::OnSpeakBegin(const std::string& data) {
  CLog::Debug("Synthesizer begins " + data);
}

void SynthesizeManager::OnError(const std::string& data) {
  CLog::Debug("Synthesizer error " + data);
}

}  // namespace domovane
