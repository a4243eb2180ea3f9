// finnowcast print: the forecast chart drawn without a terminal and printed into a file, as the
// chosen printer model would receive it on its port.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/command_error.h"
#include "app/command_inputs.h"
#include "app/commands.h"
#include "chart/chart_entry.h"
#include "pc/machine.h"
#include "pc/output_file.h"
#include "print/model_choice.h"
#include "print/print_chart.h"
#include "print/printer_models.h"
#include "print/raster_engine.h"
#include "state/app_state.h"

namespace app {

// Built once and kept, so runPrint can use the reference throughout. --list-models is standalone,
// which lets it be given without the mandatory place, date, model and output.
const Command& printCommand() {
  static const std::string kNotes =
      std::string(kPlaceNotes) + "--list-models needs no other option.\n";
  static const Command kCommand{
      "print",
      "The forecast chart of a place and a day, written to a file as a printer model receives "
      "it.",
      joined(
          placeOptions(66, "hours local standard time lags UTC"),
          {
              monthDayOption("--date", "month and day, one or two digits each (6-21 or 06-21)")
                  .mandatory(),
              textOption("--model", "MODEL",
                         "the printer model: its number (0..123) or a part of its name", 1, 80)
                  .mandatory(),
              textOption("--output", "FILE", "the file that receives the printer stream", 1, 4096)
                  .mandatory(),
              choiceOption("--adapter", "vga|ega|cga",
                           "the graphics mode: 640x480, 640x350, 640x200", {"vga", "ega", "cga"}),
              yearOption(),
              flagOption("--list-models", "list the printer models with their numbers")
                  .standalone(),
          }),
      kNotes};
  return kCommand;
}

namespace {

// Why --model TEXT names no one model: none fits, or these do ("PaintJet" fits 2 models: 57 HP
// PaintJet, 58 HP PaintJet XL), the first dozen of them named.
std::string modelError(const std::string& text, const std::vector<int>& matches) {
  const std::string quoted = "\"" + text + "\"";
  // An empty list means nothing fitted. The message then has no models to name and points to the
  // full list instead.
  if (matches.empty()) {
    return "--model: no printer model is " + quoted +
           " (finnowcast print --list-models lists them)";
  }
  constexpr std::size_t kShown = 12;
  std::string out = "--model: " + quoted + " fits " + std::to_string(matches.size()) + " models:";
  // Stops at the shorter of the list and kShown: with 15 matches, 12 are named and the message
  // ends with "and 3 more". The first entry follows the colon after a space, later ones after a
  // comma.
  for (std::size_t i = 0; i < matches.size() && i < kShown; ++i) {
    out += (i == 0 ? " " : ", ") + std::to_string(matches[i]) + " " +
           std::string(print::modelName(matches[i]));
  }
  if (matches.size() > kShown) {
    out += " and " + std::to_string(matches.size() - kShown) +
           " more (finnowcast print --list-models lists them)";
  }
  return out;
}

// The names are printed with an explicit length, so they needn't end in a null character. The
// width of 3 lines up numbers from 0 to 123.
void listModels() {
  for (int i = 0; i < print::kPrinterModelCount; ++i)
    std::printf("%3d  %.*s\n", i, static_cast<int>(print::modelName(i).size()),
                print::modelName(i).data());
}

}  // namespace

// The model and the day are checked before anything is drawn, and the picture is finished before
// the output file is opened, so a wrong option or a failed drawing doesn't touch the output path.
int runPrint(const OptionValues& values) {
  const Command& command = printCommand();
  // Must come before --model is read, since that option may be absent when only the list is
  // wanted.
  if (values.has("--list-models")) {
    listModels();
    return 0;
  }
  const print::ModelChoice model = print::chooseModel(values.at("--model").text);
  // The index is empty both when no model fits and when several do; the matches tell modelError
  // which of the two happened.
  if (!model.index)
    return commandError(command.name, modelError(values.at("--model").text, model.matches));
  const DayInput day = commandDay(values);
  if (!day.place) return commandError(command.name, day.error);
  if (!day.warning.empty()) writeError(command.name, day.warning);
  const int year = day.year;
  // The drawing call below is given only the adapter and a flag, so the clock, place and date have
  // to be set in the program's state by these two calls before it runs.
  useChosenClockForChart(values, day);
  selectPlaceAndDate(*day.place, year, day.date);

  const std::string adapter = values.has("--adapter") ? values.at("--adapter").text : "vga";
  const std::string& output = values.at("--output").text;
  // No terminal and no keys: the chart is drawn, never run.
  pc::Machine machine;
  // Declared after the machine, so it ends first on every way out and never outlasts the machine
  // it refers to.
  pc::MachineScope scope(machine);
  gfx::Framebuffer picture;
  try {
    // A graphics failure carries its own message and exit status, which are passed on unchanged.
    // The picture is declared outside the try block because printing needs it afterwards.
    picture = chart::drawChartPicture(adapter, true);
  } catch (const chart::GraphicsFailure& failure) {
    std::fputs(failure.line.c_str(), stdout);
    return failure.exitStatus;
  }
  // The stream goes to a temporary file that replaces the output only once it is complete.
  pc::OutputFile file(output);
  if (!file.ok()) return outputError(command.name, output, file.error());
  const uint16_t error = print::printScreenTo(picture, *model.index, file);
  // A short write with a file error behind it is reported as that error, with the output's name.
  // Any other failure has only the print code, so the next test reports the number.
  if (error == print::kShortWriteError && file.error() != 0)
    return outputError(command.name, output, file.error());
  if (error != 0) {
    writeError(command.name,
               "the printer stream is incomplete (error " + std::to_string(error) + ")");
    return kOutputErrorStatus;
  }
  // The output takes its final name only here, after the whole stream has gone through without
  // error. This step can fail too, so its result decides the exit status.
  if (!file.commit()) return outputError(command.name, output, file.error());
  return 0;
}

}  // namespace app
