#pragma once
#include <QString>
#include <QtGlobal>

// The program's settings: single text values under an application name and a section, kept in
// the settings file of the data folder, and the start-up procedures that write the first-run
// defaults and load the display and link settings into their globals.
namespace q40 {

// The application name every caller passes, and the three sections.
inline constexpr QLatin1StringView kSettingsApp{"QVM_Q40"};
inline constexpr QLatin1StringView kSectionFormDef{"FORMDEF"};
inline constexpr QLatin1StringView kSectionCommSetup{"COMMSETUP"};
inline constexpr QLatin1StringView kSectionOption{"OPTION"};

// Values of 1,024 bytes or more (in the current code page) cannot be read back.
inline constexpr int kSettingsValueBufferBytes = 1024;

// The value, or `defaultValue` when it is missing, unreadable, empty or too long; in either case cut
// before its first NUL character. Names match without regard to case. Never reports an error.
QString GetRegistryValue(const QString& app, const QString& section, const QString& name,
                         const QString& defaultValue = QString());

// Writes one value, creating the section when missing. False when the settings file could not be
// written, so that a command that depends on the value can tell the user; nothing is shown here.
bool SaveRegistryValue(const QString& app, const QString& section, const QString& name, const QString& value);

// Writes every first-run default, APPRUN first. Run by the start-up when APPRUN is empty.
void SetDefaultSettings();
// The passcode a station (or tenant) passcode is reset to: the OPTION value STNPASSCODE when it
// is four digits, else the shipped default. Never logged.
QString DefaultStationPasscode();
// The system password (MMC 801) an emptied password cell saves: the OPTION value SYSPASSWORD
// when it is four digits, else the shipped default. Never logged.
QString DefaultSystemPassword();
// MENUDISPLAY into gTreeMode and the six display values of OPTION into the colour globals.
void LoadOptionSettings();
// BAUDRATE, COMPORT, LINKKIND, RMTTELNO, IP_ADDR and Site_Name into their globals, in this order.
void LoadCommSettings();

// Tree layout: true by function (MENUDISPLAY "1"), false by MMC number.
extern bool gTreeMode;
// Sheet colours as colour values (0x00BBGGRR; negative values name system colours).
extern qint32 gColorFixedBack;
extern qint32 gColorFixedFore;
extern qint32 gColorFieldBack;
extern qint32 gColorFieldFore;
extern qint32 gColorAlternate;
extern bool gAlternateRows;
// Link settings. Only the LAN link kind (2) connects; the serial and modem values are kept.
extern qint32 gCommBaudRate;
extern qint16 gCommPort;
extern quint8 gLinkKind;
extern QString gRemoteTelNo;
extern QString gIpAddr;
extern QString gSiteName;

} // namespace q40
