; setupapp.exe: installs vitrino.exe. Per user without administrator rights, into
; %LOCALAPPDATA%\Programs\Vitrino; for every user of the machine, into Program Files, only when
; the installer itself was started with administrator rights. Adds a Start-menu shortcut and
; an entry in the system's list of installed programs with its uninstaller. Silent with /S;
; /D=FOLDER (the last argument, unquoted) chooses the folder.
;
; makensis -DVERSION=1.0.0 -DVITRINO_EXE=path\vitrino.exe -DICON=path\vitrino.ico
;          -DLICENSE=path\LICENSE -DOUTFILE=path\setupapp.exe setupapp.nsi

Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define PRODUCT "Vitrino"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vitrino"
; The calculator's main window, by which a running calculator is found.
!define WINDOW_CLASS "VitrinoCalculator"
!define WINDOW_TITLE "All_vitrino"

Name "${PRODUCT}"
; Not "Vitrino Setup": that is the splash's own caption.
Caption "Install ${PRODUCT} ${VERSION}"
UninstallCaption "Uninstall ${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "CompanyName" "Vitrino developers"
VIAddVersionKey "LegalCopyright" "MIT License"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\vitrino.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT} now"

!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Closes every running calculator after asking (a silent run takes the answer "OK"): its
; program file cannot be replaced or removed while it runs. Cancel ends the installer.
!macro CLOSE_RUNNING_CALCULATORS
    FindWindow $0 "${WINDOW_CLASS}" "${WINDOW_TITLE}"
    ${If} $0 <> 0
        MessageBox MB_OKCANCEL|MB_ICONQUESTION \
            "${PRODUCT} is running. Close it and go on?" /SD IDOK IDOK +2
        Quit
    ${EndIf}
    StrCpy $1 0
    ${DoWhile} $0 <> 0
        SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=2000
        Sleep 100
        IntOp $1 $1 + 1
        ${If} $1 > 100
            MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} did not close; close it and try again." /SD IDOK
            Quit
        ${EndIf}
        FindWindow $0 "${WINDOW_CLASS}" "${WINDOW_TITLE}"
    ${Loop}
!macroend

; Machine-wide only with administrator rights in hand: UserInfo reports "Admin" for an
; elevated token, not for an administrator's filtered one.
Function .onInit
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 == "Admin"
        SetShellVarContext all
        ${If} $INSTDIR == ""
            StrCpy $INSTDIR "$PROGRAMFILES\${PRODUCT}"
        ${EndIf}
    ${Else}
        SetShellVarContext current
        ${If} $INSTDIR == ""
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
        ${EndIf}
    ${EndIf}
FunctionEnd

Section "Vitrino" main
    SectionIn RO
    !insertmacro CLOSE_RUNNING_CALCULATORS
    SetOutPath "$INSTDIR"
    File "/oname=vitrino.exe" "${VITRINO_EXE}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\vitrino.exe" "" "$INSTDIR\vitrino.exe" 0

    ; SHCTX is HKLM after "SetShellVarContext all", else HKCU.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Vitrino developers"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vitrino.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize ${main} $0
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The uninstaller undoes the install it belongs to: machine-wide when the machine's list
; names its folder, else the user's.
Function un.onInit
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

Section "Uninstall"
    !insertmacro CLOSE_RUNNING_CALCULATORS
    Delete "$INSTDIR\vitrino.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
