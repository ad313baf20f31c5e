; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of Flusszehrung for Windows, made by scripts/windows/bauen.sh with makensis
; (Debian package nsis) from the installation of build-windows. It installs for the current user
; without administrator rights, or for all users when run as administrator (/CurrentUser and
; /AllUsers choose); it adds a start-menu entry and offers Flusszehrung in "Öffnen mit" for .pro
; files, as their program only where none is set. An upgrade goes over the installed version in
; its folder; the user's data folder (%APPDATA%\Flusszehrung) is never touched, not even by the
; uninstaller, which removes exactly the files the installer put there.
;
; Defines from the call: VERSION, QUELLE (the installation), AUSGABE (the installer's file),
; SYMBOL (the program's icon), DATEIEN and ENTFERNEN (files to include, made from the installation).

; A 64-bit installer for the 64-bit program (Wine's wine64 runs it without a 32-bit Wine).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel highest
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include x64.nsh

!define NAME "Flusszehrung"
!define PROGID "Flusszehrung.Projekt"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Flusszehrung"
!define APP_KEY "Software\Flusszehrung"
!define DEINSTALLIEREN "Flusszehrung deinstallieren.exe"

Name "${NAME} ${VERSION}"
OutFile "${AUSGABE}"
BrandingText "${NAME} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1031 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileDescription" "Installation von ${NAME}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\flusszehrung.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Flusszehrung starten"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${QUELLE}\LIZENZ.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Var AlleBenutzer

; For all users when run as administrator, else for the current user; the switches /AllUsers
; and /CurrentUser choose (all users needs administrator rights).
!macro Art_Waehlen
  SetRegView 64
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    StrCpy $AlleBenutzer 1
  ${Else}
    StrCpy $AlleBenutzer 0
  ${EndIf}
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/CurrentUser" $2
  ${IfNot} ${Errors}
    StrCpy $AlleBenutzer 0
  ${EndIf}
  ClearErrors
  ${GetOptions} $1 "/AllUsers" $2
  ${IfNot} ${Errors}
    ${If} $0 != "Admin"
      MessageBox MB_ICONSTOP "Für alle Benutzer installiert nur ein Administrator." /SD IDOK
      SetErrorLevel 740
      Quit
    ${EndIf}
    StrCpy $AlleBenutzer 1
  ${EndIf}
  ${If} $AlleBenutzer == 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

Function .onInit
  !insertmacro Art_Waehlen
  ; An upgrade goes into the folder of the installed version.
  ReadRegStr $0 SHCTX "${UNINST_KEY}" "InstallLocation"
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${ElseIf} $AlleBenutzer == 1
    StrCpy $INSTDIR "$PROGRAMFILES64\${NAME}"
  ${Else}
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${NAME}"
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
  ; The uninstaller lies in the installation; its registration says for whom it was made.
  ${If} ${FileExists} "$INSTDIR\alle_benutzer"
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Flusszehrung" Programm
  SectionIn RO
  ; The files of an older version go first (only those the installer put there), so that
  ; none of them stays behind; what the user put into the folder stays.
  ${If} ${FileExists} "$INSTDIR\${DEINSTALLIEREN}"
    ExecWait '"$INSTDIR\${DEINSTALLIEREN}" /S /Aktualisierung _?=$INSTDIR'
  ${EndIf}
  SetOutPath "$INSTDIR"
  !include "${DATEIEN}"
  Delete "$INSTDIR\alle_benutzer"
  ${If} $AlleBenutzer == 1
    FileOpen $0 "$INSTDIR\alle_benutzer" w
    FileClose $0
  ${EndIf}
  WriteUninstaller "$INSTDIR\${DEINSTALLIEREN}"

  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\flusszehrung.exe" "" "$INSTDIR\flusszehrung.exe" 0 \
    SW_SHOWNORMAL "" "Druck- und Temperaturverlust entlang von Rohrleitungssträngen berechnen"

  ; .pro: Flusszehrung as a choice in "Öffnen mit"; the program of .pro files only where none is set.
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "Flusszehrung-Projekt"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\flusszehrung.exe",1'
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\flusszehrung.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\.pro\OpenWithProgids" "${PROGID}" ""
  WriteRegStr SHCTX "Software\Classes\Applications\flusszehrung.exe\SupportedTypes" ".pro" ""
  WriteRegStr SHCTX "Software\Classes\Applications\flusszehrung.exe\shell\open\command" "" '"$INSTDIR\flusszehrung.exe" "%1"'
  ; HKCR joins the user's classes and the machine's; both are asked (Wine's HKCR holds only the
  ; machine's).
  ReadRegStr $0 HKCU "Software\Classes\.pro" ""
  ReadRegStr $1 HKLM "Software\Classes\.pro" ""
  ReadRegStr $2 HKCR ".pro" ""
  ${If} "$0$1$2" == ""
    WriteRegStr SHCTX "Software\Classes\.pro" "" "${PROGID}"
  ${EndIf}
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "${APP_KEY}" "Version" "${VERSION}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayIcon" '"$INSTDIR\flusszehrung.exe",0'
  WriteRegStr SHCTX "${UNINST_KEY}" "Publisher" "Die Entwickler von Flusszehrung"
  WriteRegStr SHCTX "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINST_KEY}" "UninstallString" '"$INSTDIR\${DEINSTALLIEREN}"'
  WriteRegStr SHCTX "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\${DEINSTALLIEREN}" /S'
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINST_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  !include "${ENTFERNEN}"
  Delete "$INSTDIR\alle_benutzer"
  Delete "$INSTDIR\${DEINSTALLIEREN}"
  RMDir "$INSTDIR"
  ; An upgrade removes only the files: the registration stays for the new version.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/Aktualisierung" $1
  ${If} ${Errors}
    Delete "$SMPROGRAMS\${NAME}.lnk"
    ReadRegStr $0 SHCTX "Software\Classes\.pro" ""
    ${If} $0 == "${PROGID}"
      DeleteRegValue SHCTX "Software\Classes\.pro" ""
    ${EndIf}
    DeleteRegValue SHCTX "Software\Classes\.pro\OpenWithProgids" "${PROGID}"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.pro\OpenWithProgids"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.pro"
    DeleteRegKey SHCTX "Software\Classes\${PROGID}"
    DeleteRegKey SHCTX "Software\Classes\Applications\flusszehrung.exe"
    DeleteRegKey SHCTX "${APP_KEY}"
    DeleteRegKey SHCTX "${UNINST_KEY}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  ${EndIf}
SectionEnd
