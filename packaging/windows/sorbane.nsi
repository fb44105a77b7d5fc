; The Windows setup program. By default it installs for the user who runs it,
; without administrator rights: the program, its launcher and its help
; document in %LOCALAPPDATA%\Programs\Sorbane, the Start-menu shortcut in that
; user's Start menu, the Add/Remove Programs entry under HKCU. On request
; (/AllUsers, or the choice of its first page, for an administrator) it
; installs for every user: Program Files, the all-users Start menu, HKLM.
; /CurrentUser and /AllUsers go with /S for a silent install.
;
; The shortcut starts the launcher sorbane-start.exe, which makes the user's
; folder %APPDATA%\Sorbane when missing and starts the program there, where
; it keeps its settings file SorbaneV310.ini: an install for all users cannot
; make that folder for accounts that have not signed in yet.
;
; The uninstaller keeps the user's settings unless the user ticks their box,
; and refuses to run while the program does.
;
; makensis -DVERSION=3.10 -DPROGRAM=sorbane.exe -DLAUNCHER=sorbane-start.exe
;          -DHELP=sorbane.chm -DOUTFILE=sorbane-3.10-setup.exe sorbane.nsi

!ifndef VERSION | PROGRAM | LAUNCHER | HELP | OUTFILE
  !error "VERSION, PROGRAM, LAUNCHER, HELP and OUTFILE must be defined"
!endif

Unicode true
; The 64-bit stub: the program is 64-bit, and so is everything it installs.
Target amd64-unicode
SetCompressor /SOLID lzma

!define APP_NAME "Sorbane"
!define PUBLISHER "L'équipe Sorbane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sorbane"
!define SETTINGS_FILE "SorbaneV310.ini"

; Elevation is asked only of administrators, so that they may choose an
; install for all users; any user may install for themself.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP_NAME}"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
; An administrator who installed for all users before is offered that again.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ADMINREQUIRED \
  "Sorbane est installé pour tous les utilisateurs : sa désinstallation demande les droits d'administrateur."
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE \
  "Votre compte n'a pas les droits nécessaires pour installer Sorbane pour tous les utilisateurs de cet ordinateur."
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

Name "${APP_NAME} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${APP_NAME} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIFileVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1036 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1036 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "© 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de ${APP_NAME}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"

!define MUI_ABORTWARNING
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_COMPONENTSPAGE_TEXT_TOP \
  "Vos réglages (la place de la fenêtre, la dernière combinaison) restent pour une prochaine installation, sauf si vous cochez leur case."
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

; Waits until sorbane.exe of $INSTDIR runs no more, in any session: Windows
; does not open a running program's file for writing. A silent run, or the
; user, gives up: the setup ends with exit code 2 and changes nothing.
!macro WAIT_FOR_PROGRAM_CLOSED UN
Function ${UN}WaitForProgramClosed
  ${Do}
    ${IfNot} ${FileExists} "$INSTDIR\sorbane.exe"
      ${Break}
    ${EndIf}
    ClearErrors
    FileOpen $0 "$INSTDIR\sorbane.exe" a
    ${IfNot} ${Errors}
      FileClose $0
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Sorbane est ouvert. Fermez Sorbane, puis cliquez sur Réessayer." /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
    retry:
  ${Loop}
FunctionEnd
!macroend
!insertmacro WAIT_FOR_PROGRAM_CLOSED ""
!insertmacro WAIT_FOR_PROGRAM_CLOSED "un."

Function .onInit
  SetRegView 64
  ; MultiUser's refusal of /AllUsers to an account without the rights is a
  ; message box with no silent answer: a silent run would wait on it.
  ${If} ${Silent}
    UserInfo::GetAccountType
    Pop $2
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/AllUsers" $1
    ${IfNot} ${Errors}
    ${AndIf} $2 != "Admin"
    ${AndIf} $2 != "Power"
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${EndIf}
  !insertmacro MULTIUSER_INIT
FunctionEnd

; The finish page runs elevated when an administrator installs: the launcher
; then starts the program through the desktop's shell, as the signed-in user.
Function StartProgram
  Exec '"$INSTDIR\sorbane-start.exe"'
FunctionEnd

Section "Sorbane"
  Call WaitForProgramClosed
  SetOutPath "$INSTDIR"
  File "/oname=sorbane.exe" "${PROGRAM}"
  File "/oname=sorbane-start.exe" "${LAUNCHER}"
  File "/oname=sorbane.chm" "${HELP}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The launcher makes the settings folder; the shortcut's own working
  ; folder is one that exists for every account.
  CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\sorbane-start.exe" "" \
    "$INSTDIR\sorbane.exe" 0 SW_SHOWNORMAL "" "Simulation de tirages de numéros"

  ; SHCTX: HKCU for the current user, HKLM for all users.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\sorbane.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  ; _?= keeps the uninstaller from going on in a copy of itself and ending
  ; at once, so that whoever runs this waits until the uninstall is done.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; Kilobytes, as Add/Remove Programs shows them.
  SectionGetSize 0 $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  ; The copy that removes the uninstaller of an uninstall run in place.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/CleanUpAfter=" $1
  ${IfNot} ${Errors}
    ; 0x00100000: SYNCHRONIZE, the right to wait for the process.
    System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i r1) p.r2'
    ${If} $2 P<> 0
      System::Call 'kernel32::WaitForSingleObject(p r2, i -1)'
      System::Call 'kernel32::CloseHandle(p r2)'
    ${EndIf}
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Quit
  ${EndIf}

  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
  ; The uninstaller belongs to the install whose folder it stands in.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    Call un.MultiUser.InstallMode.AllUsers
    ${If} $MultiUser.InstallMode != "AllUsers"
      MessageBox MB_OK|MB_ICONSTOP "${MULTIUSER_INIT_TEXT_ADMINREQUIRED}" /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${Else}
    Call un.MultiUser.InstallMode.CurrentUser
  ${EndIf}
  Call un.WaitForProgramClosed
FunctionEnd

Section "un.Sorbane" UninstallProgram
  SectionIn RO
  Delete "$INSTDIR\sorbane.exe"
  Delete "$INSTDIR\sorbane-start.exe"
  Delete "$INSTDIR\sorbane.chm"
  ClearErrors
  Delete "$INSTDIR\uninstall.exe"
  ${If} ${Errors}
    ; Run in place (_?=, as the quiet uninstall runs), the uninstaller cannot
    ; delete its own file: a copy of it does, and the folder, once this
    ; process has ended.
    System::Call 'kernel32::GetCurrentProcessId() i.r0'
    GetTempFileName $1
    Delete $1
    CreateDirectory $1
    CopyFiles /SILENT "$EXEPATH" "$1\uninstall.exe"
    Exec '"$1\uninstall.exe" /CleanUpAfter=$0 _?=$INSTDIR'
  ${EndIf}
  ; The folder must not stay this process's current folder.
  SetOutPath "$TEMP"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${APP_NAME}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"

  ; The user's settings folder goes only when it holds nothing.
  SetShellVarContext current
  RMDir "$APPDATA\${APP_NAME}"
  ${If} $MultiUser.InstallMode == "AllUsers"
    SetShellVarContext all
  ${EndIf}
SectionEnd

; The settings of the user who uninstalls: in the folder that the shortcut
; starts in, and beside the program of an install for the current user, where
; it writes them when started from its own folder. With each, the new files
; that a save cut short left beside it.
Section /o "un.Vos réglages" UninstallSettings
  SetShellVarContext current
  Delete "$APPDATA\${APP_NAME}\${SETTINGS_FILE}"
  Delete "$APPDATA\${APP_NAME}\.${SETTINGS_FILE}.tmp-*"
  RMDir "$APPDATA\${APP_NAME}"
  ${If} $MultiUser.InstallMode == "CurrentUser"
    Delete "$INSTDIR\${SETTINGS_FILE}"
    Delete "$INSTDIR\.${SETTINGS_FILE}.tmp-*"
    RMDir "$INSTDIR"
  ${EndIf}
SectionEnd

!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${UninstallProgram} "Le programme, son aide, son raccourci dans le menu Démarrer."
  !insertmacro MUI_DESCRIPTION_TEXT ${UninstallSettings} "Les réglages que Sorbane a gardés pour vous."
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END
